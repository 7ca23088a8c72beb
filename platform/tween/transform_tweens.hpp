#pragma once
#include "platform/object/game_object.hpp"
#include "platform/tween/tween.hpp"

namespace platform {

// Transform tweens; each one's target is the transform's game object.

Tween Move(Transform& t, const Vec3& end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, const Vec3& end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);

// Rotations always turn the short way round; Euler ends are in degrees (math.hpp convention).
Tween Rotate(Transform& t, const Vec3& eulerDegrees, float duration);
Tween RotateQuaternion(Transform& t, const Quat& end, float duration);
Tween LocalRotate(Transform& t, const Vec3& eulerDegrees, float duration);
Tween LocalRotateQuaternion(Transform& t, const Quat& end, float duration);

// Local scale.
Tween Scale(Transform& t, const Vec3& end, float duration);
Tween Scale(Transform& t, float uniform, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);

}  // namespace platform
