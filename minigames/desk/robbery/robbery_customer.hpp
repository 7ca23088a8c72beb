#pragma once
#include <memory>
#include <string_view>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace platform

namespace desk {

// A customer caught in the hold-up: stands about with a skin of its own and cheers once the
// robber is taken.
class RobberyCustomer final : public platform::Component {
public:
    static constexpr const char* TRIGGER_CHEER = "Cheer";
    static constexpr const char* PARAMETER_MIRROR = "Mirror";
    static constexpr int CHEER_KINDS = 3;
    static constexpr float MIN_SPEED = 0.8f;
    static constexpr float MAX_SPEED = 1.2f;

    // Scene data of the template: where the skin goes and the animation set it is given.
    void SetSceneData(platform::GameObject& skinParent, std::shared_ptr<const platform::AnimatorController> animator);

    // Puts on the skin, sets its animation going and waits for the arrest.
    void Init(std::string_view skinTemplate);
    void OnPoliceCapturedTheRobber();

    platform::Animator* animator() const;

private:
    platform::Ref<platform::GameObject> _skinParent;
    std::shared_ptr<const platform::AnimatorController> _animatorController;
    platform::Ref<platform::Animator> _animator;
    platform::Subscription _captured;
};

}  // namespace desk
