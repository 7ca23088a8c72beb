#pragma once
#include "core/ui/main_ui_elements.hpp"
#include "platform/object/world.hpp"

namespace core {

class UIController;

// The main UI's scene data: the tree of pages, buttons and texts on the 1080 × 1920
// reference screen, each element under the name the controller knows it by.
class MainUiLayout {
public:
    static constexpr const char* ROOT_NAME = "UIController";
    static constexpr const char* MONEY_ICON_PATH = "UI/MoneyIcon";
    // Above every scene's own UI.
    static constexpr int SORT_ORDER = 100;

    // Builds the tree (pages hidden, as at start-up) and returns its elements.
    static MainUiElements Build(platform::World& world);
    // Registers the pooled money icon's template.
    static void RegisterTemplates();
};

// The main UI with its controller on the root: what the main scene creates.
UIController& BuildMainUi(platform::World& world);

}  // namespace core
