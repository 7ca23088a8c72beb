#pragma once
#include <functional>

#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/tween/tween.hpp"

namespace upgrades {

// A room's camera: the player turns it in place by dragging, and it turns by itself to face
// an item being bought. Every room's camera listens, shown or not, so a drag turns them all.
class UpgradeCameraController final : public platform::Component {
public:
    static constexpr float Y_MIN_LIMIT = -20;
    static constexpr float Y_MAX_LIMIT = 70;
    // A drag over the full height turns the pitch this much, over the full width the yaw.
    static constexpr float PITCH_PER_HEIGHT = 90;
    static constexpr float YAW_PER_WIDTH = 180;
    static constexpr float PITCH_DAMPING = 0.00001f;
    static constexpr float LOOK_AT_DURATION = 1;
    // Closer than this to the goal the item pops in without a turn.
    static constexpr float LOOK_AT_MIN_ANGLE = 1;

    // Limits, angles from the current rotation, and the touch and hub listeners.
    void Init();
    // Turns to face `target` (a world point), then calls `onComplete`; at once when it is
    // already less than a degree away.
    void LookAt(platform::Vec3 target, std::function<void()> onComplete);
    void OnCamereMovementCompleted(const std::function<void()>& onComplete);

    void OnTouchBegan(platform::Vec2 position);
    void OnTouchMoved(platform::Vec2 position);

    float xAngle() const { return _xAngle; }
    float yAngle() const { return _yAngle; }
    bool canMove() const { return _canMove; }
    bool isTurning() const { return _turn.IsActive(); }

    // The angle in degrees between two rotations, 0 when they (nearly) coincide.
    static float AngleTo(const platform::Quat& from, const platform::Quat& to);

protected:
    void OnDestroy() override;

private:
    void ReadAngles();

    platform::Vec2 _firstPoint{0, 0};
    platform::Vec2 _lastPoint{0, 0};
    float _xAngle = 0;
    float _yAngle = 0;
    float _yMinLimit = Y_MIN_LIMIT;
    float _yMaxLimit = Y_MAX_LIMIT;
    float _xAngTemp = 0;
    float _yAngTemp = 0;
    bool _canMove = false;
    platform::Tween _turn;
    platform::Subscriptions _subscriptions;
};

}  // namespace upgrades
