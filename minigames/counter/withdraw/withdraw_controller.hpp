#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace counter {

class WithdrawCashierController;
class WithdrawCustomerController;
class WithdrawUIController;

// The Withdraw task: customers come to the counter one after another and the player pays
// each one out with bills from the drawer until the screen shows nothing more is owed. It
// cannot be failed; it is won once the last customer has left.
class WithdrawController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Give Out Money";
    static constexpr float COMPLETION_DELAY = 1.0f;

    // Scene data: the scene's own controllers, made before this one, and the confetti.
    struct SceneData {
        platform::Ref<WithdrawCashierController> cashier;
        platform::Ref<platform::ParticleSystem> withdrawConfetti;
        platform::Ref<WithdrawCustomerController> customers;
        platform::Ref<WithdrawUIController> ui;
    };
    explicit WithdrawController(SceneData data) : _scene(std::move(data)) {}

    void OnAllCustomersHasBeenServed();
    bool started() const { return _started; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    platform::Routine Complete();

    SceneData _scene;
    bool _started = false;
    bool _completing = false;
};

}  // namespace counter
