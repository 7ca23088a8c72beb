/*
 * Decides which button is raised and when the alarm sounds. Init counts the buttons and raises the
 * first; each ButtonPressed event then raises another, until the count is reached and AlarmGoesOff
 * is raised. _buttons holds only those still waiting, so it shrinks as play goes on.
 */
#include "minigames/desk/robbery/robbery_desk_controller.hpp"

#include <algorithm>

#include "minigames/desk/robbery/robbery_button.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"

namespace desk {

void RobberyDeskController::SetSceneData(std::vector<platform::Ref<RobberyButton>> buttons, platform::GameObject& alarm) {
    _buttons = std::move(buttons);
    _alarm = &alarm;
}

void RobberyDeskController::Init() {
    RobberyEventManager* hub = RobberyEventManager::Instance();
    if (!hub) {
        platform::Log::Error("robbery desk found no robbery event manager");
        return;
    }
    _buttonPressed = hub->ButtonPressed.Add([this] { OnButtonPressed(); });
    // Dead references go before the count is taken, or the desk would wait for presses that cannot
    // come.
    std::erase_if(_buttons, [](const platform::Ref<RobberyButton>& b) { return !b; });
    _buttonCount = static_cast<int>(_buttons.size());
    _pressedButtonCount = 0;
    if (_buttons.empty()) {
        platform::Log::Error("robbery desk has no alarm buttons: the alarm can never be raised");
        return;
    }
    ActivateRandomButton();
}

void RobberyDeskController::ActivateRandomButton() {
    if (_buttons.empty()) return;
    const int index = platform::Random::Range(0, static_cast<int>(_buttons.size()));
    RobberyButton* button = _buttons[static_cast<std::size_t>(index)].Get();
    // Taken out of the list so it cannot be drawn again. With 3 buttons, 2 wait after Init, and
    // the third press finds none left and sets off the alarm.
    _buttons.erase(_buttons.begin() + index);
    if (button) button->Activate();
}

void RobberyDeskController::OnButtonPressed() {
    _pressedButtonCount += 1;
    if (_pressedButtonCount < _buttonCount) {
        ActivateRandomButton();
        return;
    }
    // Every button is down: the alarm goes off once, whatever is raised after it.
    _buttonPressed.Reset();
    if (RobberyEventManager* hub = RobberyEventManager::Instance()) hub->AlarmGoesOff.Raise();
    if (platform::GameObject* alarm = _alarm.Get()) alarm->SetActive(true);
}

}  // namespace desk
