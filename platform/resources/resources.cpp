/*
 * Keeps a process-wide table from resource paths to builder functions, and reads text files from
 * an assets folder. The Instantiate overloads share Build, which finds the builder and runs it;
 * they then place the result. LoadText checks the path before it looks for a file. Failures found
 * here are logged and come back as null or an empty optional.
 */
#include "platform/resources/resources.hpp"

#include <fstream>
#include <iterator>
#include <map>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

#ifndef BANKGAME_ASSETS_DIR
#define BANKGAME_ASSETS_DIR "assets"
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Registry {
    std::map<std::string, Resources::Builder, std::less<>> templates;
    fs::path assets = BANKGAME_ASSETS_DIR;
};
// Built on the first call, so code that registers templates during static initialisation does not
// depend on the order of files.
Registry& State() {
    static Registry r;
    return r;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A relative path of plain names: nothing that climbs out of the assets folder.
bool StaysInside(std::string_view path) {
    // A zero byte is refused because system calls end a name there, and the file opened would not
    // be the one that was checked.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Each part between slashes is compared as a whole: "a/../b" is refused at its second part,
    // while "a..b/c" passes. The last part has no slash after it, so its end is the path's size
    // and the next start goes past it, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

GameObject* Build(std::string_view path, Transform* parent) {
    auto& templates = State().templates;
    auto it = templates.find(path);
    if (it == templates.end()) {
        Log::Error("no template at resource path " + Quoted(path));
        return nullptr;
    }
    // A parent decides the world, so the new object is in the same one as the parent it goes
    // under.
    World& world = parent ? parent->gameObject().world() : World::Get();
    // Copied: a builder may register templates itself.
    Resources::Builder builder = it->second;
    return &builder(world, parent);
}

}  // namespace

void Resources::RegisterTemplate(std::string path, Builder builder) {
    if (path.empty() || !builder) {
        Log::Error("template not registered: " + std::string(path.empty() ? "empty path" : "no builder for " + Quoted(path)));
        return;
    }
    // Registering a path again replaces its builder; objects already built are not touched.
    State().templates[std::move(path)] = std::move(builder);
}

void Resources::RemoveTemplate(std::string_view path) {
    auto& templates = State().templates;
    // Found first and erased by iterator, since the map can search by string_view without making a
    // string. An unknown path is ignored.
    if (auto it = templates.find(path); it != templates.end()) templates.erase(it);
}

bool Resources::HasTemplate(std::string_view path) { return State().templates.find(path) != State().templates.end(); }

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) { return Build(path, parent); }

GameObject* Resources::Instantiate(std::string_view path, Transform* parent, const Vec3& position) {
    GameObject* g = Build(path, parent);
    // Set after the builder has run, so it overrides whatever position the builder chose.
    if (g) g->transform().SetPosition(position);
    return g;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent, const Vec3& position, const Quat& rotation) {
    GameObject* g = Build(path, parent);
    if (g) {
        g->transform().SetPosition(position);
        g->transform().SetRotation(rotation);
    }
    return g;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!StaysInside(path)) {
        Log::Error("text resource " + Quoted(path) + " refused: it must be a relative path inside the assets folder");
        return std::nullopt;
    }
    const fs::path base = State().assets / fs::path(std::string(path));
    // The exact name is tried first: "notes" looks for "notes" and then "notes.txt". The first
    // regular file found decides the result, even when reading it fails.
    for (const fs::path& candidate : {base, fs::path(base.string() + ".txt")}) {
        // With an error code, a check that fails counts as no file here instead of throwing.
        std::error_code ec;
        if (!fs::is_regular_file(candidate, ec)) continue;
        // Binary mode keeps line endings as they are in the file.
        std::ifstream in(candidate, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            Log::Error("text resource " + Quoted(path) + " could not be read from " + candidate.string());
            return std::nullopt;
        }
        // Editors on some systems start text files with a byte-order mark.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return text;
    }
    Log::Error("text resource " + Quoted(path) + " not found in " + State().assets.string());
    return std::nullopt;
}

// Takes effect from the next LoadText; the folder is not checked here.
void Resources::SetAssetsDir(fs::path dir) { State().assets = std::move(dir); }

const fs::path& Resources::assetsDir() { return State().assets; }

}  // namespace platform
