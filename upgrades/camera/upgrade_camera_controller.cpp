/*
 * Turns a room's camera either by the player's drags or by a tween towards a bought item. Both
 * paths share the stored yaw and pitch: a drag writes them and applies them to the transform,
 * while the end of a turn reads them back from it. Hub events switch _canMove, which starts out
 * false, so Init has to add its listeners before the first RoomChangeCompleted is raised or that
 * event would not unlock dragging.
 */
#include "upgrades/camera/upgrade_camera_controller.hpp"

#include <algorithm>
#include <cmath>

#include "core/input/input_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/tweens.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"

namespace upgrades {

using platform::Quat;
using platform::Vec2;
using platform::Vec3;

void UpgradeCameraController::Init() {
    _yMinLimit = Y_MIN_LIMIT;
    _yMaxLimit = Y_MAX_LIMIT;
    _xAngTemp = _yAngTemp = 0;
    ReadAngles();
    _canMove = false;

    // Dropping the old listeners first lets Init run again without an event being handled twice.
    _subscriptions.Clear();
    if (core::InputController* input = core::InputController::Instance()) {
        _subscriptions += input->TouchBegan.Add([this](Vec2 p) { OnTouchBegan(p); });
        _subscriptions += input->TouchMoved.Add([this](Vec2 p) { OnTouchMoved(p); });
    } else {
        platform::Log::Warning("UpgradeCameraController: no input controller, drags will not turn the camera");
    }
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) {
        // The two button presses lock dragging, and the three events below unlock it. A press that
        // ends in none of them leaves the camera locked.
        _subscriptions += hub->UpgradeButtonPressed.Add([this](bool) { _canMove = false; });
        _subscriptions += hub->ChangeRoomButtonPressed.Add([this] { _canMove = false; });
        _subscriptions += hub->RoomChangeCompleted.Add([this](UpgradableRoomType) { _canMove = true; });
        _subscriptions += hub->UpgradeItemCompleted.Add([this](UpgradableItem&) { _canMove = true; });
        _subscriptions += hub->UpgradeFailed.Add([this](UpgradableItem*) { _canMove = true; });
    } else {
        platform::Log::Error("UpgradeCameraController: no upgrade scene hub");
    }
}

void UpgradeCameraController::OnDestroy() { _subscriptions.Clear(); }

void UpgradeCameraController::ReadAngles() {
    const Vec3 euler = transform().eulerAngles();  // each in [0, 360)
    _xAngle = euler.y;
    _yAngle = euler.x;
}

// The dot product of two unit quaternions is the cosine of half the angle between them: a 90
// degree turn gives about 0.707, whose acos is 45 degrees, doubled to 90. The absolute value is
// needed because q and -q are the same rotation.
float UpgradeCameraController::AngleTo(const Quat& from, const Quat& to) {
    const float dot = std::fabs(glm::dot(glm::normalize(from), glm::normalize(to)));
    if (dot > 0.999999f) return 0;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * platform::kRad2Deg;
}

void UpgradeCameraController::LookAt(Vec3 target, std::function<void()> onComplete) {
    // A turn still under way ends now, so that its item pops in too.
    _turn.Complete();
    platform::Transform& t = transform();
    const Quat goal = platform::LookRotation(target - t.position(), Vec3(0, 1, 0));
    if (AngleTo(t.rotation(), goal) < LOOK_AT_MIN_ANGLE) {
        OnCamereMovementCompleted(onComplete);
        return;
    }
    // The camera may be gone when the tween ends, so the callback holds a Ref and checks it.
    platform::Ref<UpgradeCameraController> self = this;
    _turn = platform::RotateQuaternion(t, goal, LOOK_AT_DURATION).OnComplete([self, onComplete = std::move(onComplete)] {
        if (UpgradeCameraController* camera = self.Get()) camera->OnCamereMovementCompleted(onComplete);
    });
}

void UpgradeCameraController::OnCamereMovementCompleted(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
    // Without this the next drag would start from the angles before the turn and the view would
    // jump.
    ReadAngles();
}

void UpgradeCameraController::OnTouchBegan(Vec2 position) {
    if (!_canMove) return;
    _xAngTemp = _xAngle;
    _yAngTemp = _yAngle;
    _firstPoint = _lastPoint = position;
}

void UpgradeCameraController::OnTouchMoved(Vec2 position) {
    // While turning to an item the tween owns the rotation.
    if (!_canMove || isTurning()) return;
    const float width = static_cast<float>(platform::Camera::pixelWidth());
    const float height = static_cast<float>(platform::Camera::pixelHeight());
    const float distance = glm::length(position - _lastPoint);

    float pitch = _yAngTemp - PITCH_PER_HEIGHT * (position.y - _firstPoint.y) / height -
                  PITCH_DAMPING * distance * position.y;
    _yAngle = std::clamp(pitch, _yMinLimit, _yMaxLimit);

    // Yaw is kept above 0 and up to 360: from 350, a drag right over a quarter of the width gives
    // 395, stored as 35. One correction is enough within the screen, as a full width changes it by
    // 180.
    float yaw = _xAngTemp + YAW_PER_WIDTH * (position.x - _firstPoint.x) / width;
    if (yaw <= 0) yaw += 360;
    else if (yaw > 360) yaw -= 360;
    _xAngle = yaw;

    transform().SetEulerAngles(Vec3(_yAngle, _xAngle, 0));
    _lastPoint = position;
}

}  // namespace upgrades
