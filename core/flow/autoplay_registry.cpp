/*
 * Maps scene names to factories that build a TaskPlayer for them. All methods share the one map
 * behind Players().
 */
#include "core/flow/autoplay_registry.hpp"

#include <map>

#include "platform/log/log.hpp"

namespace core {
namespace {
// Built on first call, so registering from another file's static initialiser works whatever the
// initialisation order.
std::map<std::string, TaskPlayerFactory>& Players() {
    static std::map<std::string, TaskPlayerFactory> players;
    return players;
}
}  // namespace

void AutoplayRegistry::Register(const std::string& sceneName, TaskPlayerFactory factory) {
    // Registering a name again replaces its factory.
    Players()[sceneName] = std::move(factory);
}

void AutoplayRegistry::Unregister(const std::string& sceneName) { Players().erase(sceneName); }

bool AutoplayRegistry::Has(const std::string& sceneName) { return Players().count(sceneName) != 0; }

std::unique_ptr<TaskPlayer> AutoplayRegistry::Create(const std::string& sceneName) {
    auto it = Players().find(sceneName);
    // An empty factory is treated like a missing one, since calling it would throw.
    if (it == Players().end() || !it->second) {
        platform::Log::Error("no autoplayer is registered for scene \"" + sceneName + "\"");
        return nullptr;
    }
    return it->second();
}

std::vector<std::string> AutoplayRegistry::SceneNames() {
    std::vector<std::string> names;
    // The map keeps its keys sorted, so the names come out in alphabetical order.
    for (auto& [name, factory] : Players()) names.push_back(name);
    return names;
}

}  // namespace core
