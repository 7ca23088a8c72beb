/*
 * Takes a person from its entry to its place in the crowd and keeps it moving there. A look is put
 * on first, since that supplies the animator which receives the triggers; Move then starts the
 * run, and its end turns the person to the player and starts the timer. From then on Update counts
 * down and picks a new action each time the timer runs out.
 */
#include "minigames/puzzle/letitrain/audience.hpp"

#include <cmath>

#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace puzzle {
namespace {

// One among fifty, a person of the crowd is drawn with round parts a little coarser than a
// figure on its own; from where the player stands the crowd looks the same.
void DrawAsCrowd(platform::GameObject& look) {
    for (platform::Visual* v : look.GetComponentsInChildren<platform::Visual>(true)) v->SetCoarser(Audience::COARSER_PARTS);
}

}  // namespace

void Audience::OnEnable() {
    // The countdown is drawn now but stands still until the person arrives, so the run takes
    // nothing from it.
    _timerEnabled = false;
    _timer = platform::Random::Range(ACTION_SECONDS_MIN, ACTION_SECONDS_MAX);
}

platform::Transform* Audience::SkinParent() const {
    if (platform::GameObject* parent = _skinParent.Get()) return &parent->transform();
    platform::Log::Error("a person of the crowd has no place for its appearance");
    return nullptr;
}

void Audience::SetSkin(const std::string& templatePath) {
    platform::Transform* parent = SkinParent();
    if (!parent) return;
    if (platform::GameObject* skin = platform::Resources::Instantiate(templatePath, parent)) {
        DrawAsCrowd(*skin);
        Wear(*skin);
    }
}

// Changes nothing on this person and takes only the controller from it, so one person can prepare
// looks for others.
platform::GameObject* Audience::MakeLook(const std::string& templatePath, platform::Transform& parent) const {
    platform::GameObject* look = platform::Resources::Instantiate(templatePath, &parent);
    if (!look) return nullptr;
    DrawAsCrowd(*look);
    // Given now, so that wearing it later finds the animator's lists already sized.
    if (platform::Animator* a = look->GetComponentInChildren<platform::Animator>(true)) a->SetController(_animatorController);
    return look;
}

void Audience::Wear(platform::GameObject& look) {
    platform::Transform* parent = SkinParent();
    if (!parent) return;
    platform::Transform& t = look.transform();
    t.SetParent(parent, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    // From here on triggers go to the new look. Without an animator PlayAction still records the
    // action but nothing moves.
    _animator = look.GetComponentInChildren<platform::Animator>(true);
    if (platform::Animator* a = _animator.Get()) a->SetController(_animatorController);
    else platform::Log::Warning("the appearance \"" + look.name() + "\" has no animator: the person stands still");
}

void Audience::Face(const platform::Vec3& point) {
    const platform::Vec3 from = transform().position();
    const platform::Vec3 flat{point.x - from.x, 0, point.z - from.z};
    // A point straight above or below gives no direction to turn to, so the rotation stays as it
    // is.
    if (glm::length(flat) < 1e-4f) return;
    transform().SetRotation(platform::LookRotation(flat));
}

void Audience::Move(const platform::Vec3& target) {
    Face(target);
    PlayAction(AudienceAction::Run);
    _running = true;
    // Time follows from distance, so everyone runs equally fast: 25 units take 2.5 seconds. Linear
    // easing keeps that speed even along the way.
    const float distance = glm::distance(transform().position(), target);
    // The person may be gone before the run ends, so the callback holds a reference it can check
    // and not a bare pointer.
    platform::Ref<Audience> self = this;
    platform::Move(transform(), target, distance / MOVEMENT_SPEED).SetEase(platform::Ease::Linear).OnComplete([self] {
        if (Audience* a = self.Get()) a->OnArrived();
    });
}

void Audience::OnArrived() {
    _running = false;
    // The run left the person facing its target, so it has to turn before it starts to cheer.
    Face(_playerPosition);
    PlayRandomAction();
    _timerEnabled = true;
}

void Audience::PlayAction(AudienceAction action) {
    _lastAction = action;
    if (platform::Animator* a = _animator.Get()) a->SetTrigger(AudienceTrigger(action));
}

// The integer range leaves out its upper end, hence the + 1: the draw is from 1 to 4 and never
// gives Idle or Run.
void Audience::PlayRandomAction() {
    // Cheer, Cheer2, Cheer3 or Grab, alike.
    PlayAction(static_cast<AudienceAction>(platform::Random::Range(static_cast<int>(AudienceAction::Cheer),
                                                                   static_cast<int>(AudienceAction::Grab) + 1)));
}

void Audience::Update() {
    if (!_timerEnabled) return;
    _timer -= platform::Time::deltaTime();
    if (_timer > 0) return;
    PlayRandomAction();
    // A fresh draw each time, from 2 to 10 seconds, keeps the crowd from moving in step.
    _timer = platform::Random::Range(ACTION_SECONDS_MIN, ACTION_SECONDS_MAX);
}

}  // namespace puzzle

namespace puzzle {
platform::Animator* Audience::animator() const { return _animator.Get(); }
}  // namespace puzzle
