/*
 * Turns button presses and trigger contacts into the runner's movement, poses and hub events.
 * Awake leaves the trigger volume and the animator off; Init, called when the run starts, switches
 * them on and allows jumping. From then on a press starts a jump and a contact either reports a
 * passed enemy or ends play. The end is told in two steps: one event at the contact, and another
 * when the fall or the move to the centre has finished.
 */
#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/break/break_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace puzzle {
namespace {

// Takes a pointer to one of the hub's events, so callers name the event and the missing-hub case
// is handled in one place.
void Raise(platform::Event<> BreakEventManager::*event) {
    if (BreakEventManager* hub = BreakEventManager::Instance()) (hub->*event).Raise();
    else platform::Log::Error("the jumper's avatar found no break event manager");
}

}  // namespace

platform::RectTransform& JumperGameAvatarController::rect() const { return platform::RectTransform::Of(gameObject()); }

void JumperGameAvatarController::Awake() {
    _trigger = gameObject().GetComponent<platform::BoxCollider2D>();
    _animator = gameObject().GetComponentInChildren<platform::Animator>(true);
    if (!_trigger || !_animator) platform::Log::Error("the jumper's avatar lacks its trigger volume or its animator");
    if (platform::BoxCollider2D* trigger = _trigger.Get()) {
        trigger->SetIsTrigger(true);
        trigger->SetEnabled(false);
    }
    if (platform::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    _canJump = _gameStarted = false;
    // Kept as the ground for jumps and the fall. Reading the height at each jump instead could let
    // small errors add up.
    _playerStartHeight = rect().anchoredPosition().y;
}

void JumperGameAvatarController::Init() {
    _canJump = true;
    _inPlay = true;
    if (platform::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    if (platform::BoxCollider2D* trigger = _trigger.Get()) trigger->SetEnabled(true);
    SetTrigger(TRIGGER_RUN);
}

void JumperGameAvatarController::OnActionButtonPressed() {
    const core::InputController* input = core::InputController::Instance();
    if (!input || !input->IsInputEnabled()) return;
    // The first press starts the run; the game controller hears the same press.
    if (!_gameStarted) {
        _gameStarted = true;
        return;
    }
    if (!_canJump) return;
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    Jump();
}

void JumperGameAvatarController::Jump() {
    // Stays false until the sequence completes, 0.4 s up plus 0.7 s down, so a second press in the
    // air is ignored.
    _canJump = false;
    _landingTriggered = false;
    SetTrigger(TRIGGER_JUMP_OFF);
    platform::RectTransform& rt = rect();
    const float ground = _playerStartHeight;
    // Runs on each update of the fall but fires the trigger once. With the cubic ease the height
    // is 300 * (1 - p^3), which reaches 21 at p of about 0.976, some 0.68 s into the 0.7 s fall.
    auto landing = [this, ground] {
        if (_landingTriggered || rect().anchoredPosition().y > ground + LANDING_HEIGHT) return;
        _landingTriggered = true;
        SetTrigger(TRIGGER_LANDING);
    };
    _jump = platform::NewSequence(*this)
                .Append(platform::AnchorMoveY(rt, ground + JUMP_HEIGHT, JUMP_RISE_DURATION).SetEase(platform::Ease::OutCirc))
                .AppendCallback([this] { SetTrigger(TRIGGER_IN_AIR); })
                .Append(platform::AnchorMoveY(rt, ground, JUMP_FALL_DURATION)
                            .SetEase(platform::Ease::InCubic)
                            .OnUpdate(landing));
    _jump.OnComplete([this] {
        SetTrigger(TRIGGER_GROUNDED);
        // Landing after the flag changes nothing: the run is over.
        _canJump = _inPlay;
    });
}

void JumperGameAvatarController::OnTriggerEnter(platform::Collider& other) {
    // The trigger volume went off at the first enemy or the flag; later contacts of the same
    // frame are past it.
    if (!_inPlay) return;
    const platform::GameObject& thing = other.gameObject();
    // Passing over an enemy leaves _inPlay set, so the run goes on and later enemies still count.
    if (thing.CompareTag(TAG_ENEMY_OVER)) {
        Raise(&BreakEventManager::EnemyPassed);
        return;
    }
    const bool enemy = thing.CompareTag(TAG_ENEMY);
    const bool finish = thing.CompareTag(TAG_FINISH);
    if (!enemy && !finish) return;
    // Play is closed before any event goes out, so handlers and later contacts already find the
    // run decided and one run cannot both win and lose.
    _inPlay = false;
    _canJump = false;
    if (platform::BoxCollider2D* trigger = _trigger.Get()) trigger->SetEnabled(false);
    if (enemy) {
        PlayDeathAnimation();
        Raise(&BreakEventManager::GameOver);
    } else {
        // The game controller stops the scrolling in response to this event, so the avatar then
        // crosses to the centre over a track that stands still.
        Raise(&BreakEventManager::LevelCompleted);
        MoveToCenter();
    }
}

void JumperGameAvatarController::PlayDeathAnimation() {
    // A jump in progress would pull the avatar back to the ground while it falls.
    _jump.Kill();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Failure);
    SetTrigger(TRIGGER_DEAD);
    platform::RectTransform& rt = rect();
    // Both targets are measured from the start height, not from where the hit happened: an avatar
    // struck at the peak of 300 first sinks to 200, then drops to 300 below the start. The
    // completion event follows after 1 second in total.
    _fall = platform::NewSequence(*this)
                .Append(platform::AnchorMoveY(rt, _playerStartHeight + DEATH_RISE, DEATH_RISE_DURATION)
                            .SetEase(platform::Ease::OutCirc))
                .Append(platform::AnchorMoveY(rt, _playerStartHeight - DEATH_DROP, DEATH_DROP_DURATION)
                            .SetEase(platform::Ease::InCubic));
    _fall.OnComplete([] { Raise(&BreakEventManager::AvatarDeathAnimationCompleted); });
}

void JumperGameAvatarController::MoveToCenter() {
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Success);
    // Moves x alone and leaves a jump in progress running, so an avatar that met the flag in the
    // air still comes down.
    platform::AnchorMoveX(rect(), 0.0f, MOVE_TO_CENTER_DURATION).SetEase(platform::Ease::Linear).OnComplete([this] {
        Raise(&BreakEventManager::AvatarReachedToCenter);
        // A Run trigger still pending could pull the avatar out of Idle again, because Run can be
        // entered from any state.
        if (platform::Animator* animator = _animator.Get()) animator->ResetTrigger(TRIGGER_RUN);
        SetTrigger(TRIGGER_IDLE);
    });
}

void JumperGameAvatarController::SetTrigger(const char* trigger) {
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace puzzle
