/*
 * Carries the officer through the arrest as a chain of timed steps. The hub's alarm event starts a
 * straight run to the target; the end of that tween starts the Arrest routine, which aims, waits,
 * announces the capture through the hub and then queues the turn and the walk out. Callbacks that
 * outlast the call hold a Ref and check it before touching the officer.
 */
#include "minigames/desk/robbery/robbery_police_controller.hpp"

#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace desk {
namespace {

// Level with the ground, as a person turns.
platform::Quat Facing(const platform::Vec3& from, const platform::Vec3& to, const platform::Quat& otherwise) {
    platform::Vec3 d = to - from;
    d.y = 0;
    // Two points on the same vertical line leave a zero vector, which cannot be normalized, so the
    // caller's fallback rotation is kept.
    return glm::length(d) > 1e-4f ? platform::LookRotation(glm::normalize(d)) : otherwise;
}

}  // namespace

void RobberyPoliceController::Init() {
    if (RobberyEventManager* hub = RobberyEventManager::Instance())
        _alarm = hub->AlarmGoesOff.Add([this] { OnAlarmGoesOff(); });
    else platform::Log::Error("police officer found no robbery event manager: he will never come");
}

void RobberyPoliceController::SetTrigger(const char* trigger) {
    if (platform::Animator* animator = _scene.animator.Get()) animator->SetTrigger(trigger);
}

void RobberyPoliceController::OnAlarmGoesOff() {
    platform::GameObject* robber = _scene.targetRobber.Get();
    if (!robber) {
        platform::Log::Error("police officer has no robber to run to");
        return;
    }
    // Repeated alarms must not start a second run. The flag is set only after the target check, so
    // an alarm without a target does not use up the run.
    if (_running) return;
    _running = true;
    platform::Transform& t = transform();
    const platform::Vec3 target = robber->transform().position();
    t.SetRotation(Facing(t.position(), target, t.rotation()));
    platform::Ref<RobberyPoliceController> self = this;
    platform::Move(t, target, RUN_DURATION).SetEase(platform::Ease::Linear).OnComplete([self] {
        if (RobberyPoliceController* cop = self.Get()) cop->StartRoutine(cop->Arrest());
    });
}

platform::Routine RobberyPoliceController::Arrest() {
    SetTrigger(TRIGGER_AIM);
    co_await platform::Wait::Seconds(AIM_DURATION);
    // Raised before the exit is looked up, so listeners hear of the capture even when the officer
    // has nowhere to go.
    if (RobberyEventManager* hub = RobberyEventManager::Instance()) hub->PoliceCapturedTheRobber.Raise();
    platform::GameObject* exit = _scene.targetExit.Get();
    if (!exit) {
        platform::Log::Error("police officer has nowhere to leave to");
        co_return;
    }
    platform::Transform& t = transform();
    const platform::Vec3 target = exit->transform().position();
    platform::Ref<RobberyPoliceController> self = this;
    // The facing is computed here, from where the run ended, and not when the alarm went off.
    platform::NewSequence(*this)
        .Append(platform::RotateQuaternion(t, Facing(t.position(), target, t.rotation()), TURN_DURATION))
        .AppendCallback([self] {
            if (RobberyPoliceController* cop = self.Get()) cop->SetTrigger(TRIGGER_WALK);
        })
        .Append(platform::Move(t, target, WALK_OUT_DURATION));
}

}  // namespace desk
