#pragma once
#include "minigames/counter/kit/counter_scene_controller.hpp"
#include "platform/object/object.hpp"

namespace counter {

class BankCashierController;
class BankUIController;
class CardsController;
class CustomerController;

// The Bank counter game: customers show an ID card and a check, the player approves or
// rejects each with two buttons, and an approved genuine customer is then served at the cash
// drawer (a withdrawal paid out bill by bill) or at the counting machine (a deposit counted by
// holding a finger down). Every wrong decision or failed count costs one unit of currency; the
// task ends when the last customer has left.
class BankController final : public CounterSceneController {
public:
    // Scene data: the scene's own controllers, made before this one.
    struct SceneData {
        platform::Ref<CustomerController> customers;
        platform::Ref<BankUIController> ui;
        platform::Ref<BankCashierController> cashier;
        platform::Ref<CardsController> cards;
    };
    explicit BankController(SceneData data) : _scene(std::move(data)) {}

    void OnPlayButtonPressed();
    void OnCustomerServed(bool isSuccessful);
    void OnLevelCompleted();

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override { OnPlayButtonPressed(); }

private:
    void InitControllers();

    SceneData _scene;
};

}  // namespace counter
