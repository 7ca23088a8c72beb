#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"

namespace counter {

// Animation data of the counter customers: a state per CustomerAnimationState, each entered
// by the trigger of its name from any state; the emotions call OnEmotionAnimationFinished at
// their end and fall back to idle.
class CustomerAnimatorControllers {
public:
    static constexpr double EMOTION_DURATION = 1.5;

    static std::shared_ptr<const platform::AnimatorController> Customer();
    static std::shared_ptr<const platform::AnimatorController> WithdrawCustomer();
    static std::shared_ptr<const platform::AnimatorController> DepositCustomer();

    static std::shared_ptr<const platform::AnimatorController> Build(const char* name);
};

}  // namespace counter
