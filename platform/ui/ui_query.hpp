#pragma once
#include <string_view>
#include <vector>

#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace platform {

// What a person sees on the UI, for the script driver and the autoplayers.
// Visible: under an active canvas, active in the hierarchy, group alpha above 0, with a
// box that is not scaled to nothing and lies at least partly on the screen.
class UiQuery {
public:
    static bool IsVisible(const GameObject& g);
    // A text also needs its own colour to show.
    static bool IsVisible(const Text& t);

    // Visible texts in draw order, all of them or those of objects with that name.
    static std::vector<Text*> VisibleTexts(const World& world);
    static std::vector<Text*> VisibleTexts(const World& world, std::string_view name);
    // Visible buttons that a finger could work now.
    static std::vector<Button*> VisibleInteractableButtons(const World& world);

    // True when `path` names the object: a plain name, or a slash path of names ending at it
    // ("UpgradeUI/buttonUpgrade").
    static bool Matches(const GameObject& g, std::string_view path);
    // The button with that name or path; among several, a visible interactable one first,
    // then a visible one, then any. Null when none exists.
    static Button* FindButton(const World& world, std::string_view nameOrPath);
};

}  // namespace platform
