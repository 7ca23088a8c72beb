#pragma once
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Animator;
}

namespace counter {

// What the cashier's animation moves besides the cashier's root: the body turning the way it
// walks, the stamp pressed onto the check, and the main camera, which goes with the cashier
// to the drawer and to the machine.
class BankCashierRig final : public platform::Component {
public:
    // Scene data: the cashier's animator, its body, the stamp (moved in its parent's frame) and
    // the view.
    void SetSceneData(platform::Animator& cashier, platform::GameObject& body, platform::GameObject& stamp,
                      platform::GameObject& view);

    void SetBodyYaw(float degrees);
    void SetStamp(int axis, float value);
    void SetView(int axis, float value);
    void SetViewAngle(bool pitch, float degrees);

private:
    void ApplyView();

    platform::Ref<platform::GameObject> _body;
    platform::Ref<platform::GameObject> _stamp;
    platform::Ref<platform::GameObject> _view;
    platform::Vec3 _viewPosition{0, 0, 0};
    float _viewPitch = 0;
    float _viewYaw = 0;
    platform::Subscriptions _bindings;
};

}  // namespace counter
