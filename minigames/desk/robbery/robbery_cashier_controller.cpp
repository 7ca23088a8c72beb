/*
 * Turns a tap on the screen into a button press in two stages. OnTouchBegan finds the button under
 * the finger, aims the hand and starts its animation; the press itself waits until the hub reports
 * that the hand has landed. The end of the animation then clears the remembered button.
 * SetSceneData has to come before Init, which readies the desk and subscribes to the input and the
 * hub.
 */
#include "minigames/desk/robbery/robbery_cashier_controller.hpp"

#include <cmath>

#include "core/input/input_controller.hpp"
#include "minigames/desk/robbery/robbery_button.hpp"
#include "minigames/desk/robbery/robbery_desk_controller.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/physics.hpp"

namespace desk {

void RobberyCashierController::SetSceneData(RobberyDeskController& desk, platform::GameObject& hand) {
    _desk = &desk;
    _hand = &hand;
}

RobberyButton* RobberyCashierController::button() const { return _button.Get(); }

void RobberyCashierController::Init() {
    // Looked up once: a tap costs no name search.
    _buttonMask = platform::LayerMask::GetMask({RobberyButton::LAYER});
    // This raises the first button, so the desk needs its buttons by now.
    if (RobberyDeskController* desk = _desk.Get()) desk->Init();
    else platform::Log::Error("robbery cashier has no desk");
    if (platform::GameObject* hand = _hand.Get()) _handAnimator = hand->GetComponentInChildren<platform::Animator>(true);
    if (!_handAnimator) platform::Log::Error("robbery cashier's hand has no animator: it cannot press");
    if (core::InputController* input = core::InputController::Instance())
        _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    else platform::Log::Error("robbery cashier found no input controller: taps will not be heard");
    if (RobberyEventManager* hub = RobberyEventManager::Instance()) {
        _handCompleted = hub->HandAnimationCompleted.Add([this] { OnHandAnimationCompleted(); });
        _handLanded = hub->HandLandedOnButton.Add([this] { OnHandLandedOnButton(); });
    } else {
        platform::Log::Error("robbery cashier found no robbery event manager");
    }
}

void RobberyCashierController::OnTouchBegan(platform::Vec2 screenPosition) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Error("robbery cashier: no main camera to find the buttons with");
        return;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(screenPosition), RAYCAST_DISTANCE, _buttonMask, &hit))
        return;
    // The collider hit may sit on a child of the button, so the search goes up through the
    // parents.
    RobberyButton* touched = hit.gameObject() ? hit.gameObject()->GetComponentInParent<RobberyButton>() : nullptr;
    if (!touched) return;
    // Remembered whatever its state; a tap during the hand's move takes its place.
    _button = touched;
    if (!touched->IsEnable()) return;
    // Aimed before the trigger, so the press plays in the right direction from its first frame.
    AimAt(*touched);
    if (platform::Animator* animator = _handAnimator.Get()) animator->SetTrigger(TRIGGER_PRESS_BUTTON);
}

void RobberyCashierController::AimAt(const RobberyButton& button) {
    platform::GameObject* hand = _hand.Get();
    if (!hand) return;
    const float x = button.transform().localPosition().x;
    platform::Transform& t = hand->transform();
    if (std::fabs(x) < AIM_ZERO_TOLERANCE) t.SetLocalEulerAngles(AIM_CENTER);
    else if (x < AIM_SPLIT_X) t.SetLocalEulerAngles(AIM_LOW_X);
    else if (x > AIM_SPLIT_X) t.SetLocalEulerAngles(AIM_HIGH_X);
}

void RobberyCashierController::OnHandLandedOnButton() {
    if (RobberyButton* pressed = _button.Get()) pressed->Press();
}

// Forgotten here, so a later landing with no new touch before it presses nothing.
void RobberyCashierController::OnHandAnimationCompleted() { _button.Reset(); }

}  // namespace desk
