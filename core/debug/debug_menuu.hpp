#pragma once
// The developer menu exists in debug builds only.
#ifndef NDEBUG
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"

namespace core {

// Two buttons for developers: wipe every saved value and quit, or win the current task.
class DebugMenuu final : public platform::Component {
public:
    static constexpr const char* ROOT_NAME = "DebugMenu";
    static constexpr const char* DELETED_MESSAGE = " everythign deleted ";

    void RefreshAb();
    void NextLevelClicked();
    void Show();
    void Hide();
    bool isShown() const;
    // Wires the menu's two buttons.
    void Bind(platform::Button& refresh, platform::Button& nextLevel);

protected:
    void Awake() override;

private:
    platform::Subscriptions _buttons;
};

// The menu on a canvas of its own above the main UI, hidden until Show().
DebugMenuu& BuildDebugMenu(platform::World& world);

}  // namespace core
#endif
