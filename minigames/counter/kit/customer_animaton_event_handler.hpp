#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"

namespace counter {

// Sits on the object of a counter customer's animator; the end of the "Approved" and
// "Rejected" clips calls OnEmotionAnimationFinished, which tells the scene's hub.
class CustomerAnimatonEventHandler final : public platform::Component {
public:
    static constexpr const char* EVENT_EMOTION_FINISHED = "OnEmotionAnimationFinished";

    void OnEmotionAnimationFinished();

protected:
    void Awake() override;

private:
    platform::Subscription _animationEvent;
};

}  // namespace counter
