#pragma once
#include <vector>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class GameObject;
}

namespace desk {

class RobberyButton;

// The desk with the silent-alarm buttons: one raised at a time, in random order, and the
// alarm set off once the last one has been pressed.
class RobberyDeskController final : public platform::Component {
public:
    // Scene data: the desk's buttons and the alarm switched on when it goes off.
    void SetSceneData(std::vector<platform::Ref<RobberyButton>> buttons, platform::GameObject& alarm);
    // A desk with other buttons (tests build smaller ones).
    void SetButtons(std::vector<platform::Ref<RobberyButton>> buttons) { _buttons = std::move(buttons); }

    void Init();
    void OnButtonPressed();

    int buttonCount() const { return _buttonCount; }
    int pressedButtonCount() const { return _pressedButtonCount; }
    // The buttons not raised yet.
    std::size_t waitingButtons() const { return _buttons.size(); }

private:
    void ActivateRandomButton();

    std::vector<platform::Ref<RobberyButton>> _buttons;
    platform::Ref<platform::GameObject> _alarm;
    int _buttonCount = 0;
    int _pressedButtonCount = 0;
    platform::Subscription _buttonPressed;
};

}  // namespace desk
