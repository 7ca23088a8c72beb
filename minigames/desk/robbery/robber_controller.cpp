/*
 * Plays one character's reactions to the hub's events by firing animator triggers and running
 * timed routines for the emoji and its speech bubble. SetSceneData must come before Init, which
 * dresses him, subscribes and starts the opening emoji. Early presses each start a rage, replacing
 * the one still running. The alarm then cancels every routine and blocks further rages, and the
 * capture event leads him to the exit.
 */
#include "minigames/desk/robbery/robber_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace desk {

void RobberController::Init() {
    _lastUsedTrigger = TRIGGER_IDLE_LEFT;
    _pressedButtonCount = 0;
    _alarmWentOff = false;
    if (!_scene.masks.empty()) {
        for (auto& mask : _scene.masks)
            if (mask) mask->SetActive(false);
        // The pick is used as an index, so it relies on the upper bound being exclusive: three
        // masks give 0, 1 or 2.
        const int pick = platform::Random::Range(0, static_cast<int>(_scene.masks.size()));
        if (platform::GameObject* mask = _scene.masks[static_cast<std::size_t>(pick)].Get()) mask->SetActive(true);
    }
    // Dropping the old handlers first keeps a repeated Init from counting each press twice.
    _subscriptions.Clear();
    if (RobberyEventManager* hub = RobberyEventManager::Instance()) {
        _subscriptions += hub->ButtonPressed.Add([this] { OnButtonPressed(); });
        _subscriptions += hub->AlarmGoesOff.Add([this] { OnAlarmGoesOff(); });
        _subscriptions += hub->PoliceCapturedTheRobber.Add([this] { OnPoliceCapturedTheRobber(); });
    } else {
        platform::Log::Error("robber found no robbery event manager");
    }
    // The id is not kept, so angry() stays false during this opening emoji.
    StartRoutine(PlayEmoji(_scene.particleEvil));
}

void RobberController::SetTrigger(const char* trigger) {
    if (platform::Animator* animator = _scene.animator.Get()) animator->SetTrigger(trigger);
}

void RobberController::SetSpeechBubble(bool on) {
    if (platform::GameObject* bubble = _scene.speechBubble.Get()) bubble->SetActive(on);
}

double RobberController::BeginEmoji(platform::ParticleSystem* particle) {
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Warning);
    SetSpeechBubble(true);
    // With no effect the bubble still shows, but the zero duration makes the caller's wait zero
    // seconds too.
    if (!particle) return 0;
    particle->Play();
    return particle->duration();
}

void RobberController::EndEmoji(platform::ParticleSystem* particle) {
    if (particle) particle->Stop();
    SetSpeechBubble(false);
}

platform::Routine RobberController::PlayEmoji(platform::Ref<platform::ParticleSystem> particle) {
    const double duration = BeginEmoji(particle.Get());
    co_await platform::Wait::Seconds(EMOJI_SHARE * duration);
    // Looked up again rather than kept as a pointer across the wait, since the effect may be gone
    // by then.
    EndEmoji(particle.Get());
}

// The emoji's steps are written out here rather than awaited, so a rage costs one routine.
platform::Routine RobberController::ButtonPressedRoutine() {
    SetTrigger(TRIGGER_ANGRY);
    co_await platform::Wait::Seconds(ANGER_EMOJI_DELAY);
    const double duration = BeginEmoji(_scene.particleAngry.Get());
    co_await platform::Wait::Seconds(EMOJI_SHARE * duration);
    EndEmoji(_scene.particleAngry.Get());
    co_await platform::Wait::Seconds(ANGER_CALM_DOWN);
    // Flips only when a rage runs to its end: from IdleLeft the first finished rage leaves him in
    // IdleRight, the next in IdleLeft. A rage cut short by another press leaves the side
    // unchanged.
    _lastUsedTrigger = _lastUsedTrigger == TRIGGER_IDLE_LEFT ? TRIGGER_IDLE_RIGHT : TRIGGER_IDLE_LEFT;
    SetTrigger(_lastUsedTrigger.c_str());
}

void RobberController::OnButtonPressed() {
    // Counted before the guard, so the total keeps growing past ANGRY_PRESSES and after the alarm.
    _pressedButtonCount += 1;
    // On a desk of one or two buttons the last press sets the alarm off before this runs:
    // he is caught by then, and no rage may play over the arrest.
    if (_alarmWentOff || _pressedButtonCount > ANGRY_PRESSES) return;
    StopRoutine(_buttonPressedRoutine);
    _buttonPressedRoutine = StartRoutine(ButtonPressedRoutine());
}

void RobberController::OnAlarmGoesOff() {
    _alarmWentOff = true;
    StopAllRoutines();
    _buttonPressedRoutine = {};
    // A routine stopped halfway never reaches EndEmoji, so the bubble has to be hidden here.
    SetSpeechBubble(false);
    if (platform::GameObject* gaze = _scene.lineOfSight.Get()) gaze->SetActive(false);
    SetTrigger(TRIGGER_SAD);
}

void RobberController::OnPoliceCapturedTheRobber() {
    platform::GameObject* exit = _scene.targetExit.Get();
    if (!exit) {
        platform::Log::Error("the robber has nowhere to be led: no exit");
        return;
    }
    platform::Transform& t = transform();
    const platform::Vec3 target = exit->transform().position();
    platform::Vec3 facing = target - t.position();
    // Flattened so that he turns about the vertical axis only and does not tilt towards a higher
    // or lower exit.
    facing.y = 0;
    platform::Sequence leave = platform::NewSequence(*this);
    // Normalizing a near-zero vector would give no usable direction, so the turn is skipped when
    // he already stands at, above or below the exit.
    if (glm::length(facing) > 1e-4f)
        leave.Append(platform::RotateQuaternion(t, platform::LookRotation(glm::normalize(facing)), TURN_DURATION));
    platform::Ref<RobberController> self = this;
    // Runs between the turn and the move, so the walk cycle starts only once he faces the exit. He
    // is looked up through the reference because the call comes later, after the turn.
    leave.AppendCallback([self] {
        if (RobberController* robber = self.Get()) robber->SetTrigger(TRIGGER_WALK);
    });
    leave.Append(platform::Move(t, target, WALK_OUT_DURATION));
}

}  // namespace desk
