/*
 * Finds scene objects by name or slash path and works out where they appear on screen. FindAll
 * splits the text once and tests each live object by walking up its parents; FindActive and
 * FindAny pick from its result. ScreenPoint takes a UI element's centre directly and sends other
 * objects through the main camera.
 */
#include "app/object_lookup.hpp"

#include <algorithm>

#include "platform/camera/camera.hpp"
#include "platform/input/touch.hpp"
#include "platform/ui/canvas.hpp"

namespace app {
namespace {

// Keeps empty parts: "a//b" gives "a", "" and "b", which lets FindAll turn away malformed paths.
// The parts are views into path, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The object and its parents, read upwards, carry the path's names from its end.
bool MatchesPath(const platform::GameObject& g, const std::vector<std::string_view>& parts) {
    const platform::Transform* t = &g.transform();
    // "Panel/buttonStart" needs an object named buttonStart whose parent is named Panel; parents
    // further up do not matter. Running out of parents first is a mismatch.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!t || ObjectLookup::ScriptName(t->gameObject().name()) != ObjectLookup::ScriptName(*it)) return false;
        t = t->parent();
    }
    return true;
}

}  // namespace

std::string_view ObjectLookup::ScriptName(std::string_view gameName) {
    // Takes off one underscore only, so "__x" becomes "_x".
    if (!gameName.empty() && gameName.front() == '_') gameName.remove_prefix(1);
    return gameName;
}

std::string ObjectLookup::PathOf(const platform::GameObject& object) {
    std::vector<std::string_view> names;
    for (const platform::Transform* t = &object.transform(); t; t = t->parent())
        names.push_back(ScriptName(t->gameObject().name()));
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

std::vector<platform::GameObject*> ObjectLookup::FindAll(std::string_view nameOrPath) const {
    std::vector<platform::GameObject*> found;
    const auto parts = SplitPath(nameOrPath);
    // An empty name, or a slash at either end, finds nothing.
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty(); })) return found;
    for (platform::GameObject* g : _world.objects())
        if (g && !g->destroyPending() && MatchesPath(*g, parts)) found.push_back(g);
    return found;
}

platform::GameObject* ObjectLookup::FindActive(std::string_view nameOrPath) const {
    for (platform::GameObject* g : FindAll(nameOrPath))
        if (g->activeInHierarchy()) return g;
    return nullptr;
}

// Returns the first match even if a later one is active.
platform::GameObject* ObjectLookup::FindAny(std::string_view nameOrPath) const {
    auto all = FindAll(nameOrPath);
    return all.empty() ? nullptr : all.front();
}

std::optional<platform::Vec2> ObjectLookup::ScreenPoint(const platform::GameObject& object, std::string& why,
                                                        bool requireOnScreen) const {
    platform::Vec2 point;
    auto* rect = object.GetComponent<platform::RectTransform>();
    if (rect && object.GetComponentInParent<platform::Canvas>()) {
        // A UI element's world frame is the screen itself.
        point = rect->ScreenCenter();
    } else {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) {
            why = "cannot be seen: there is no camera";
            return std::nullopt;
        }
        const platform::Vec3 p = camera->WorldToScreenPoint(object.transform().position());
        // Written as a negation so that a NaN depth is refused too.
        if (!(p.z > 0)) {
            why = "is behind the camera";
            return std::nullopt;
        }
        point = {p.x, p.y};
    }
    // The edges themselves count as on screen.
    if (requireOnScreen && (point.x < 0 || point.y < 0 || point.x > platform::Screen::width() ||
                            point.y > platform::Screen::height())) {
        why = "is off the screen";
        return std::nullopt;
    }
    return point;
}

}  // namespace app
