/*
 * Hands the curves of the cashier's animation on to three other objects: the body's local yaw, the
 * stamp's local position and the view's world pose. SetSceneData binds a setter to each curve, and
 * a setter receives a single number, so the remaining axes must come from somewhere: the stamp's
 * are read back from its transform, the view's are kept in fields.
 */
#include "minigames/counter/bank/bank_cashier_rig.hpp"

#include "minigames/counter/bank/bank_animator_controllers.hpp"
#include "platform/animator/animator.hpp"

namespace counter {

using A = BankAnimatorControllers;

void BankCashierRig::SetSceneData(platform::Animator& cashier, platform::GameObject& body, platform::GameObject& stamp,
                                  platform::GameObject& view) {
    _body = &body;
    _stamp = &stamp;
    _view = &view;
    // Starting from the present pose lets the first curve change only its own value instead of
    // pulling the view to zero.
    _viewPosition = view.transform().position();
    const platform::Vec3 angles = view.transform().eulerAngles();
    _viewPitch = angles.x;
    _viewYaw = angles.y;
    // Handlers of an earlier call are dropped, so no curve is applied twice.
    _bindings.Clear();
    _bindings += cashier.Bind(A::BODY_YAW, [this](float v) { SetBodyYaw(v); });
    _bindings += cashier.Bind(A::STAMP_X, [this](float v) { SetStamp(0, v); });
    _bindings += cashier.Bind(A::STAMP_Y, [this](float v) { SetStamp(1, v); });
    _bindings += cashier.Bind(A::STAMP_Z, [this](float v) { SetStamp(2, v); });
    _bindings += cashier.Bind(A::VIEW_X, [this](float v) { SetView(0, v); });
    _bindings += cashier.Bind(A::VIEW_Y, [this](float v) { SetView(1, v); });
    _bindings += cashier.Bind(A::VIEW_Z, [this](float v) { SetView(2, v); });
    _bindings += cashier.Bind(A::VIEW_PITCH, [this](float v) { SetViewAngle(true, v); });
    _bindings += cashier.Bind(A::VIEW_YAW, [this](float v) { SetViewAngle(false, v); });
}

void BankCashierRig::SetBodyYaw(float degrees) {
    if (platform::GameObject* body = _body.Get()) body->transform().SetLocalEulerAngles({0, degrees, 0});
}

void BankCashierRig::SetStamp(int axis, float value) {
    platform::GameObject* stamp = _stamp.Get();
    if (!stamp) return;
    platform::Vec3 p = stamp->transform().localPosition();
    p[axis] = value;
    stamp->transform().SetLocalPosition(p);
}

void BankCashierRig::SetView(int axis, float value) {
    _viewPosition[axis] = value;
    ApplyView();
}

void BankCashierRig::SetViewAngle(bool pitch, float degrees) {
    (pitch ? _viewPitch : _viewYaw) = degrees;
    ApplyView();
}

// Writes the whole pose after each single change, with roll held at 0. The angles come from fields
// because Euler angles read back from a rotation may be a different, equivalent set.
void BankCashierRig::ApplyView() {
    platform::GameObject* view = _view.Get();
    if (!view) return;
    view->transform().SetPosition(_viewPosition);
    view->transform().SetEulerAngles({_viewPitch, _viewYaw, 0});
}

}  // namespace counter
