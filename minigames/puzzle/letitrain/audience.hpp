#pragma once
#include <memory>
#include <string>

#include "minigames/puzzle/letitrain/audience_action.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
class AnimatorController;
}  // namespace platform

namespace puzzle {

// One person of the crowd: runs in to where it will stand, turns to the player, and from then
// on cheers, jumps or reaches for notes, a new action every few seconds.
class Audience final : public platform::Component {
public:
    static constexpr float MOVEMENT_SPEED = 10.0f;
    static constexpr float ACTION_SECONDS_MIN = 2.0f;
    static constexpr float ACTION_SECONDS_MAX = 10.0f;
    // Levels of detail fewer than a lone figure for the round parts of the crowd's people.
    static constexpr int COARSER_PARTS = 2;

    // Where the appearance goes and the animation controller every appearance is given.
    Audience(platform::Ref<platform::GameObject> skinParent, std::shared_ptr<const platform::AnimatorController> animator)
        : _skinParent(skinParent), _animatorController(std::move(animator)) {}

    void SetPlayerPosition(const platform::Vec3& position) { _playerPosition = position; }
    // Creates the appearance from its template under the skin parent.
    void SetSkin(const std::string& templatePath);
    // An appearance made from its template under `parent` and given the crowd's animations,
    // to be worn later by anyone of the crowd (they all share the animations). Null when the
    // template is missing.
    platform::GameObject* MakeLook(const std::string& templatePath, platform::Transform& parent) const;
    // Puts on an appearance made beforehand: it moves under the skin parent.
    void Wear(platform::GameObject& look);
    void Move(const platform::Vec3& target);
    void PlayAction(AudienceAction action);
    void PlayRandomAction();

    bool timerEnabled() const { return _timerEnabled; }
    float timer() const { return _timer; }
    bool running() const { return _running; }
    AudienceAction lastAction() const { return _lastAction; }
    platform::Animator* animator() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Where the appearance goes; null, with a log line, when that is gone.
    platform::Transform* SkinParent() const;
    // Turns about the vertical axis only, to look at a point.
    void Face(const platform::Vec3& point);
    void OnArrived();

    platform::Ref<platform::GameObject> _skinParent;
    std::shared_ptr<const platform::AnimatorController> _animatorController;
    platform::Ref<platform::Animator> _animator;
    platform::Vec3 _playerPosition{0, 0, 0};
    float _timer = 0;
    bool _timerEnabled = false;
    bool _running = false;
    AudienceAction _lastAction = AudienceAction::Idle;
};

}  // namespace puzzle
