/*
 * Passes the end of an emotion animation from the skin's animator on to the BankEventManager, so
 * listeners needn't know the animator.
 */
#include "minigames/counter/kit/customer_animaton_event_handler.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace counter {

// The animator must already be on this object; Customer::SetSkin adds this component to the
// animator's object for that reason.
void CustomerAnimatonEventHandler::Awake() {
    auto* animator = gameObject().GetComponent<platform::Animator>();
    if (!animator) {
        platform::Log::Warning("customer animation events: no animator on \"" + gameObject().name() + "\"");
        return;
    }
    _animationEvent = animator->On(EVENT_EMOTION_FINISHED, [this] { OnEmotionAnimationFinished(); });
}

void CustomerAnimatonEventHandler::OnEmotionAnimationFinished() {
    if (BankEventManager* hub = BankEventManager::Instance()) hub->EmotionAnimationFinished.Raise();
}

}  // namespace counter
