#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/world.hpp"

namespace app {

// Finds scene objects by the names a script uses: the game's name without a leading
// underscore, or a slash path whose last parts name the object and its parents
// ("UpgradeUI/buttonUpgrade").
class ObjectLookup {
public:
    explicit ObjectLookup(platform::World& world) : _world(world) {}

    // Every live object the name or path matches, active or not, in creation order.
    std::vector<platform::GameObject*> FindAll(std::string_view nameOrPath) const;
    platform::GameObject* FindActive(std::string_view nameOrPath) const;
    platform::GameObject* FindAny(std::string_view nameOrPath) const;

    // Where the object is on screen through the main camera (x, y in pixels). Without a main
    // camera, behind it or (when asked) off the screen: nullopt and `why` says which.
    std::optional<platform::Vec2> ScreenPoint(const platform::GameObject& object, std::string& why,
                                              bool requireOnScreen = true) const;

    // "Canvas/Panel/buttonStart": the names from the root down.
    static std::string PathOf(const platform::GameObject& object);
    static std::string_view ScriptName(std::string_view gameName);

private:
    platform::World& _world;
};

}  // namespace app
