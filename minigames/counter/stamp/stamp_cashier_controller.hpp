#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
}

namespace counter {

class Customer;

// The cashier who stamps the check: it takes the first decision about the customer at the
// counter and plays the stamp; the stamp's impact (an animation event) tells the scene.
class StampCashierController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_APPLY_STAMP = "ApplyStamp";
    static constexpr const char* EVENT_STAMP_APPLIED = "OnStampApplied";
    static constexpr float SHAKE_MAGNITUDE = 2.0f;
    static constexpr float SHAKE_ROUGHNESS = 4.0f;
    static constexpr float SHAKE_FADE_IN = 0.3f;
    static constexpr float SHAKE_FADE_OUT = 0.3f;

    // Scene data: the cashier character's animator.
    void SetAnimator(platform::Animator& animator);

    // The last decision, true = approve.
    bool decision = false;
    bool isTutorialRound = false;

    void Init(bool tutorialRound);
    void OnCustomerReachedToCounter(Customer& customer);
    void OnDecisionMade(bool approve);
    void ApplyStamp(bool approve);
    void OnStampApplied();
    // Listening for a decision about the customer at the counter.
    bool listening() const { return _decisionMade.Active(); }

private:
    platform::Ref<platform::Animator> _animator;
    platform::Subscription _stampEvent;
    platform::Subscription _decisionMade;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter
