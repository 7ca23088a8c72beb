#pragma once
#include "app/default_game_hooks.hpp"
#include "platform/object/world.hpp"

// A small scene of the engine's own, for the driver's tests only: a camera, a cube that
// counts the taps that hit it, a button that counts its presses (and saves the count), a
// ticking routine, a watcher of the app's pause notices, buttons hidden and locked, and
// look-alike names.
namespace example {

inline constexpr const char* SCENE = "Example";

void BuildExampleScene(platform::World& world);

// Boots straight into the example scene.
class ExampleHooks : public app::DefaultGameHooks {
public:
    void Boot(platform::World& world) override;
};

}  // namespace example
