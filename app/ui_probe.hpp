#pragma once
#include <string>
#include <string_view>

#include "app/json_format.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"

namespace app {

// Reads the UI as a player sees it: which texts show, which buttons a finger can press.
class UiProbe {
public:
    explicit UiProbe(platform::World& world) : _world(world) {}

    // {"name": "plain text"} for every text that shows; the first of equal names wins.
    Json VisibleTexts() const;
    // The same texts as written, markup and all, with their colour:
    // {"name": {"text": "<b>TICKS</b> 0", "color": "#000000FF"}}.
    Json RichTexts() const;
    // Names of the buttons that show, can be pressed and that a finger reaches, once each, in
    // creation order.
    Json PressableButtons() const;

    // The button a `press NAME` means: among those the name or path matches, the one that
    // shows, is interactable and is not covered. Null with the reason in `why` when there is none.
    platform::Button* FindPressable(std::string_view nameOrPath, std::string& why) const;
    // Clicks the button if it still exists and a finger could still press it (run it inside a frame).
    static void Click(platform::Ref<platform::Button> button);

    // Shows: enabled, and visible to a player (active, not faded out, on the screen).
    static bool Shows(const platform::Button& button);
    // What a finger going down at the button's centre would hit instead of it (a blocking
    // overlay, another control), or null when the touch reaches the button itself. `covered`
    // is also true when nothing at all catches the touch there.
    static const platform::GameObject* CoverAt(const platform::World& world, const platform::Button& button,
                                               bool& covered);
    static bool Reachable(const platform::World& world, const platform::Button& button);

private:
    platform::World& _world;
};

}  // namespace app
