/*
 * Gives counter scenes a logged hub lookup and a shared winning end.
 */
#include "minigames/counter/kit/counter_scene_controller.hpp"

#include <string>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"

namespace counter {

BankEventManager* CounterSceneController::SceneHub(const char* sceneName) {
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) platform::Log::Error(std::string("the ") + sceneName + " scene has no bank event manager");
    return hub;
}

// The reference is taken by value, so the routine holds its own copy across the wait. Without an
// effect only the confetti is skipped: the haptic, the pause and CompleteTask still follow.
platform::Routine CounterSceneController::CelebrateAndComplete(platform::Ref<platform::ParticleSystem> confetti) {
    if (platform::ParticleSystem* effect = confetti.Get()) effect->Play();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace counter
