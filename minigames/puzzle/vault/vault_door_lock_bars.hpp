#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace puzzle {

// The door's lock bars, drawn back into the door by the door's animation: its "lockBars"
// curve runs from 0 (shot into the frame) to 1 (drawn back) and slides both sets inward.
class VaultDoorLockBars final : public platform::Component {
public:
    static constexpr const char* PROPERTY = "lockBars";
    // How far the bars travel, in the door's units.
    static constexpr float TRAVEL = 0.5f;

    // Scene data: the bars on the door's left and right edges, and the door's animator.
    void SetSceneData(platform::GameObject& left, platform::GameObject& right, platform::Animator& doorAnimator);
    void SetDrawnBack(float amount);

private:
    platform::Ref<platform::GameObject> _left;
    platform::Ref<platform::GameObject> _right;
    platform::Subscription _binding;
};

}  // namespace puzzle
