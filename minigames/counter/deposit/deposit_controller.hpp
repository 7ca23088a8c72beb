#pragma once
#include "minigames/counter/kit/counter_scene_controller.hpp"
#include "platform/object/object.hpp"

namespace platform {
class ParticleSystem;
}

namespace counter {

class DepositCashierController;
class DepositCustomerController;
class DepositUIController;

// The Deposit task: each customer declares an amount and hands over cash; the player counts
// it on the machine by holding a finger down and lifting it at the amount. Within 10 serves
// the customer, further off fails and is counted again after a retry. The task ends when
// every customer has been served and has left.
class DepositController final : public CounterSceneController {
public:
    static constexpr const char* HINT = "Count The Money";

    // Scene data: the scene's own controllers, made before this one.
    struct SceneData {
        platform::Ref<DepositUIController> ui;
        platform::Ref<DepositCashierController> cashier;
        platform::Ref<DepositCustomerController> customers;
        // Played when the last customer has left.
        platform::Ref<platform::ParticleSystem> confetti;
    };
    explicit DepositController(SceneData data) : _scene(std::move(data)) {}

    void OnAllCustomersHasBeenServed();

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    void InitControllers();

    SceneData _scene;
};

}  // namespace counter
