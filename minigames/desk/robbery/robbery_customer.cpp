/*
 * Dresses one customer and plays its animations. Init needs the skin parent and animation set from
 * SetSceneData; it hangs the skin under that parent and gives the animator found there its
 * controller. When the hub reports the capture, the customer plays a random cheer.
 */
#include "minigames/desk/robbery/robbery_customer.hpp"

#include <string>

#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/resources.hpp"

namespace desk {

void RobberyCustomer::SetSceneData(platform::GameObject& skinParent,
                                   std::shared_ptr<const platform::AnimatorController> animator) {
    _skinParent = &skinParent;
    _animatorController = std::move(animator);
}

platform::Animator* RobberyCustomer::animator() const { return _animator.Get(); }

void RobberyCustomer::Init(std::string_view skinTemplate) {
    if (RobberyEventManager* hub = RobberyEventManager::Instance())
        _captured = hub->PoliceCapturedTheRobber.Add([this] { OnPoliceCapturedTheRobber(); });
    platform::GameObject* parent = _skinParent.Get();
    if (!parent) {
        platform::Log::Error("robbery customer has no skin parent");
        return;
    }
    platform::GameObject* skin = platform::Resources::Instantiate(skinTemplate, &parent->transform());
    if (!skin) return;
    // Position and scale are set outright, so the skin sits on its parent whatever the template
    // carried.
    skin->transform().SetLocalPosition({0, 0, 0});
    skin->transform().SetLocalScale({1, 1, 1});
    platform::Animator* animator = parent->GetComponentInChildren<platform::Animator>(true);
    if (!animator) {
        platform::Log::Error("robbery customer skin \"" + std::string(skinTemplate) + "\" has no animator");
        return;
    }
    _animator = animator;
    animator->SetController(_animatorController);
    // A speed between 0.8 and 1.2 and an even chance of mirroring keep the crowd from moving in
    // step.
    animator->SetSpeed(platform::Random::Range(MIN_SPEED, MAX_SPEED));
    animator->SetBool(PARAMETER_MIRROR, platform::Random::value() < 0.5f);
}

void RobberyCustomer::OnPoliceCapturedTheRobber() {
    // The upper bound is exclusive: Range(1, 4) gives 1, 2 or 3, so the trigger is "Cheer1" to
    // "Cheer3". Without an animator nothing plays.
    if (platform::Animator* animator = _animator.Get())
        animator->SetTrigger(TRIGGER_CHEER + std::to_string(platform::Random::Range(1, CHEER_KINDS + 1)));
}

}  // namespace desk
