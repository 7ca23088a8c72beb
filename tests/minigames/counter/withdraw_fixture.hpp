#pragma once
// The Withdraw scene on the shared counter fixture, with the player's record and a finger that
// drags bills from the drawer.
#include <string>

#include "core/data/data_controller.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"
#include "minigames/counter/withdraw/withdraw_controller.hpp"
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"
#include "minigames/counter/withdraw/withdraw_desk_controller.hpp"
#include "minigames/counter/withdraw/withdraw_player.hpp"
#include "minigames/counter/withdraw/withdraw_scene.hpp"
#include "minigames/counter/withdraw/withdraw_ui_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/render/visual.hpp"
#include "counter_scene_fixture.hpp"

namespace withdrawtest {

using countertest::FRAME;
using countertest::HintRecorder;

class WithdrawTest : public countertest::CounterSceneTest {
protected:
    WithdrawTest() : CounterSceneTest(21) {}

    void AddServices(platform::GameObject& persistent) override {
        AddSavedData(persistent);
        world.DontDestroyOnLoad(persistent);
    }

    // The scene as it is loaded, at a step of the difficulty curve.
    void Build(int difficultyIndex = 0) { BuildScene(counter::BuildWithdrawScene, difficultyIndex); }
    // Built, started and with the first customer at the counter, ready for bills.
    void BuildAndServe(int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        ASSERT_TRUE(AwaitCustomer());
    }

    bool AwaitCustomer() {
        return RunUntil([this] { return cashier().listening() && input->IsInputEnabled(); });
    }

    counter::WithdrawCustomerController& queue() { return *world.FindObjectOfType<counter::WithdrawCustomerController>(); }
    counter::WithdrawUIController& ui() { return *world.FindObjectOfType<counter::WithdrawUIController>(); }
    counter::WithdrawCashierController& cashier() { return *world.FindObjectOfType<counter::WithdrawCashierController>(); }
    counter::WithdrawDeskController& desk() { return *world.FindObjectOfType<counter::WithdrawDeskController>(); }
    counter::WithdrawController& controller() { return *world.FindObjectOfType<counter::WithdrawController>(); }
    counter::Customer* current() { return queue().currentCustomer(); }

    std::string Screen() { return world.Find("drawerScreen")->GetComponent<platform::Visual>()->label(); }
    platform::Vec2 TablePoint() { return ScreenPoint(world.Find("Table")->transform().position()); }

    // A finger from a slot across to the table, let go there; `lift` false keeps it down.
    void DragBill(int value, bool lift = true) { CounterSceneTest::DragBill(value, TablePoint(), lift); }
    // The customer's amount set to `amount` before the arrival, so that a test knows it.
    void SetFirstAmount(int amount) { queue().customers.front()->Data().MoneyAmount = amount; }
    // Pays what the screen shows, biggest fitting bill first, waiting out each flight.
    void PayWhatIsOwed() {
        PayBills([this] { return desk().GetRemainingBalance(); }, [this] { return TablePoint(); });
    }
};

}  // namespace withdrawtest
