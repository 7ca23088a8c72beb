#pragma once
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/sequence.hpp"

namespace platform {
class Animator;
class BoxCollider2D;
class RectTransform;
}  // namespace platform

namespace puzzle {

// The jumper's runner. It stays in place while the track scrolls under it; the action button
// makes it jump, and its trigger volume tells the game what it ran into.
class JumperGameAvatarController final : public platform::Component {
public:
    static constexpr float JUMP_HEIGHT = 300;
    static constexpr float JUMP_RISE_DURATION = 0.4f;
    static constexpr float JUMP_FALL_DURATION = 0.7f;
    // How far above the ground the landing pose begins on the way down.
    static constexpr float LANDING_HEIGHT = 21;
    static constexpr float DEATH_RISE = 200;
    static constexpr float DEATH_RISE_DURATION = 0.4f;
    static constexpr float DEATH_DROP = 300;
    static constexpr float DEATH_DROP_DURATION = 0.6f;
    static constexpr float MOVE_TO_CENTER_DURATION = 0.7f;

    static constexpr const char* TRIGGER_JUMP_OFF = "JumpOff";
    static constexpr const char* TRIGGER_IN_AIR = "InAir";
    static constexpr const char* TRIGGER_LANDING = "Landing";
    static constexpr const char* TRIGGER_GROUNDED = "Grounded";
    static constexpr const char* TRIGGER_DEAD = "Dead";
    static constexpr const char* TRIGGER_IDLE = "Idle";
    static constexpr const char* TRIGGER_RUN = "Run";

    static constexpr const char* TAG_ENEMY = "JumperEnemy";
    static constexpr const char* TAG_ENEMY_OVER = "JumperEnemyOver";
    static constexpr const char* TAG_FINISH = "JumperFinish";

    void Init();
    void OnActionButtonPressed();
    void Jump();

    bool canJump() const { return _canJump; }
    bool gameStarted() const { return _gameStarted; }
    float playerStartHeight() const { return _playerStartHeight; }

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    void PlayDeathAnimation();
    void MoveToCenter();
    void SetTrigger(const char* trigger);
    platform::RectTransform& rect() const;

    bool _canJump = false;
    bool _gameStarted = false;
    // From Init until it meets an enemy or the flag: after that nothing it touches counts.
    bool _inPlay = false;
    bool _landingTriggered = false;
    float _playerStartHeight = 0;
    platform::Ref<platform::BoxCollider2D> _trigger;
    platform::Ref<platform::Animator> _animator;
    platform::Sequence _jump;
    platform::Sequence _fall;
};

}  // namespace puzzle
