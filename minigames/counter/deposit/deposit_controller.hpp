#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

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
class DepositController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Count The Money";
    static constexpr double COMPLETION_DELAY = 1.0;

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
    bool started() const { return _started; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    void InitControllers();
    platform::Routine CompleteLevel();

    SceneData _scene;
    bool _started = false;
};

}  // namespace counter
