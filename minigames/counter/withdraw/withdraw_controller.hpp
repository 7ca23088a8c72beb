#pragma once
#include "minigames/counter/kit/counter_scene_controller.hpp"
#include "platform/object/object.hpp"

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
class WithdrawController final : public CounterSceneController {
public:
    static constexpr const char* HINT = "Give Out Money";

    // Scene data: the scene's own controllers, made before this one, and the confetti.
    struct SceneData {
        platform::Ref<WithdrawCashierController> cashier;
        platform::Ref<platform::ParticleSystem> withdrawConfetti;
        platform::Ref<WithdrawCustomerController> customers;
        platform::Ref<WithdrawUIController> ui;
    };
    explicit WithdrawController(SceneData data) : _scene(std::move(data)) {}

    void OnAllCustomersHasBeenServed();

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:

    SceneData _scene;
    bool _completing = false;
};

}  // namespace counter
