#pragma once
#include <string>
#include <string_view>

#include "app/json_format.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"

namespace app {

// Reads the UI as a player sees it: which texts show, which buttons can be pressed.
class UiProbe {
public:
    explicit UiProbe(platform::World& world) : _world(world) {}

    // {"name": "plain text"} for every text that shows; the first of equal names wins.
    Json VisibleTexts() const;
    // Names of the buttons that show and can be pressed, once each, in creation order.
    Json PressableButtons() const;

    // The button a `press NAME` means: among those the name or path matches, the one that
    // shows and is interactable. Null with the reason in `why` when there is none.
    platform::Button* FindPressable(std::string_view nameOrPath, std::string& why) const;
    // Clicks the button if it still exists and can be pressed (run it inside a frame).
    static void Click(platform::Ref<platform::Button> button);

    // Shows: enabled, and visible to a player (active, not faded out, on the screen).
    static bool Shows(const platform::Button& button);

private:
    platform::World& _world;
};

}  // namespace app
