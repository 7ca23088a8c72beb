/*
 * Builds tweens for a transform's position, rotation and scale, in world or local space. Each one
 * gives To a getter and a setter that hold a raw pointer to the transform, and names its game
 * object as target, so the pointer relies on the tween ending with that object. Single-axis
 * variants share two helpers, and Euler rotations go through the quaternion versions.
 */
#include "platform/tween/transform_tweens.hpp"

namespace platform {
namespace {

// One axis only, so that tweens on the other axes can run at the same time.
Tween MoveAxis(Transform& t, int axis, float end, float duration, bool local) {
    Transform* p = &t;
    if (local) {
        return To(
            t.gameObject(), [p, axis] { return p->localPosition()[axis]; },
            [p, axis](float v) {
                // The whole vector is read again on every write, so the other two axes keep what
                // other tweens gave them. If one tween sets x to 3 and another then sets y to 5,
                // both values remain.
                Vec3 pos = p->localPosition();
                pos[axis] = v;
                p->SetLocalPosition(pos);
            },
            end, duration);
    }
    return To(
        t.gameObject(), [p, axis] { return p->position()[axis]; },
        [p, axis](float v) {
            // Under a rotated parent, a change on one world axis can alter several local
            // components, so this may disturb a local-axis tween on the same transform.
            Vec3 pos = p->position();
            pos[axis] = v;
            p->SetPosition(pos);
        },
        end, duration);
}

Tween ScaleAxis(Transform& t, int axis, float end, float duration) {
    Transform* p = &t;
    return To(
        t.gameObject(), [p, axis] { return p->localScale()[axis]; },
        [p, axis](float v) {
            Vec3 s = p->localScale();
            s[axis] = v;
            p->SetLocalScale(s);
        },
        end, duration);
}

}  // namespace

// Writes all three components on each step, so it overwrites what a single-axis tween running
// alongside does to the position.
Tween Move(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return To(t.gameObject(), [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, end, duration);
}
Tween MoveX(Transform& t, float end, float duration) { return MoveAxis(t, 0, end, duration, false); }
Tween MoveY(Transform& t, float end, float duration) { return MoveAxis(t, 1, end, duration, false); }
Tween MoveZ(Transform& t, float end, float duration) { return MoveAxis(t, 2, end, duration, false); }

Tween LocalMove(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return To(
        t.gameObject(), [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) { return MoveAxis(t, 0, end, duration, true); }
Tween LocalMoveY(Transform& t, float end, float duration) { return MoveAxis(t, 1, end, duration, true); }
Tween LocalMoveZ(Transform& t, float end, float duration) { return MoveAxis(t, 2, end, duration, true); }

// The end becomes an orientation, which drops the count of turns: from no rotation, 270 degrees
// about one axis plays as 90 degrees backwards, and 360 does not visibly turn.
Tween Rotate(Transform& t, const Vec3& eulerDegrees, float duration) {
    return RotateQuaternion(t, EulerToQuat(eulerDegrees), duration);
}
Tween RotateQuaternion(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return To(t.gameObject(), [p] { return p->rotation(); }, [p](Quat q) { p->SetRotation(q); }, end, duration);
}
Tween LocalRotate(Transform& t, const Vec3& eulerDegrees, float duration) {
    return LocalRotateQuaternion(t, EulerToQuat(eulerDegrees), duration);
}
Tween LocalRotateQuaternion(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return To(
        t.gameObject(), [p] { return p->localRotation(); }, [p](Quat q) { p->SetLocalRotation(q); }, end, duration);
}

Tween Scale(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return To(t.gameObject(), [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end, duration);
}
Tween Scale(Transform& t, float uniform, float duration) { return Scale(t, Vec3(uniform), duration); }
Tween ScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
Tween ScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }
Tween ScaleZ(Transform& t, float end, float duration) { return ScaleAxis(t, 2, end, duration); }

}  // namespace platform
