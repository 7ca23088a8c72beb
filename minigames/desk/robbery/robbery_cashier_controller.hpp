#pragma once
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/layers.hpp"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace desk {

class RobberyButton;
class RobberyDeskController;

// The cashier's hand behind the desk: a tap on a raised, enabled alarm button aims the hand
// at it and plays the press; the button is pressed when the finger lands.
class RobberyCashierController final : public platform::Component {
public:
    static constexpr float RAYCAST_DISTANCE = 100;
    static constexpr const char* TRIGGER_PRESS_BUTTON = "PressButton";
    // The hand's aim by the button's place on the desk.
    static constexpr platform::Vec3 AIM_CENTER{0, 0, 0};
    static constexpr platform::Vec3 AIM_LOW_X{0, 13, 0};
    static constexpr platform::Vec3 AIM_HIGH_X{0, -11.5f, 0};
    static constexpr float AIM_SPLIT_X = 0.1f;
    static constexpr float AIM_ZERO_TOLERANCE = 1e-6f;

    // Scene data: the desk and the hand (its animator is found under it).
    void SetSceneData(RobberyDeskController& desk, platform::GameObject& hand);

    void Init();
    void OnTouchBegan(platform::Vec2 screenPosition);
    void OnHandLandedOnButton();
    void OnHandAnimationCompleted();

    // The button touched last, or null.
    RobberyButton* button() const;

private:
    void AimAt(const RobberyButton& button);

    platform::Ref<RobberyDeskController> _desk;
    platform::Ref<platform::GameObject> _hand;
    platform::Ref<RobberyButton> _button;
    platform::Ref<platform::Animator> _handAnimator;
    platform::LayerMask _buttonMask;
    platform::Subscription _touchBegan;
    platform::Subscription _handLanded;
    platform::Subscription _handCompleted;
};

}  // namespace desk
