#pragma once
#include "app/json_format.hpp"
#include "platform/object/world.hpp"

namespace app {

// Reads the texts drawn in the scene itself (a drawer's screen, a name on a card) as a
// player sees them through the main camera.
class WorldTextProbe {
public:
    explicit WorldTextProbe(platform::World& world) : _world(world) {}

    // {"name": "plain text"} for every drawn 3D text in front of the main camera whose centre
    // is on the screen; the first of equal names wins.
    Json VisibleTexts() const;
    // The same texts as written, markup and all, with the colour they are drawn in.
    Json RichTexts() const;

private:
    template <typename Each>
    void ForEachVisible(Each each) const;

    platform::World& _world;
};

}  // namespace app
