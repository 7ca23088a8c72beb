#pragma once
// The Drive-thru scene on the shared counter fixture, with a finger that drags bills from the
// drawer and helpers that wait for the tube and the cars.
#include <string>
#include <vector>

#include "minigames/counter/drivethru/drive_thru_cashier_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_customer.hpp"
#include "minigames/counter/drivethru/drive_thru_customer_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_desk_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/drivethru/drive_thru_ui_controller.hpp"
#include "minigames/counter/drivethru/drivethru_scene.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
#include "platform/camera/camera.hpp"
#include "platform/render/visual.hpp"
#include "counter_scene_fixture.hpp"

namespace drivethrutest {

using countertest::FRAME;

class DriveThruTest : public countertest::CounterSceneTest {
protected:
    DriveThruTest() : CounterSceneTest(33) {}

    // The scene as it is loaded, at a step of the difficulty curve, with its hub listened to.
    void Build(int difficultyIndex = 0) {
        BuildScene(counter::BuildDriveThruScene, difficultyIndex);
        counter::DriveThruEventManager& h = dtHub();
        _listening += h.CustomerServed.Add([this] { ++served; });
        _listening += h.CashierTaskCompleted.Add([this] { ++amountsComplete; });
        _listening += h.AllCustomersServed.Add([this] { ++allServed; });
        _listening += h.CustomerReachedExit.Add([this] { ++exits; });
        _listening += h.MoneyPlacedToTube.Add([this](int v) { tube.push_back(v); });
    }
    bool AwaitCheck() { return RunUntil([this] { return cashier().awaitingSignature(); }, 6); }
    // A stroke across the pad, as a finger signs.
    void Sign() {
        const std::optional<desk::SignaturePadView::OnScreen> pad = desk::SignaturePadView::Find(world);
        ASSERT_TRUE(pad.has_value()) << "no pad to sign on";
        Trace(desk::SignaturePadView::Stroke(*pad, 12));
    }

    counter::DriveThruEventManager& dtHub() { return *counter::DriveThruEventManager::Instance(); }
    counter::DriveThruController& controller() { return *world.FindObjectOfType<counter::DriveThruController>(); }
    counter::DriveThruCashierController& cashier() { return *world.FindObjectOfType<counter::DriveThruCashierController>(); }
    counter::DriveThruDeskController& desk() { return *world.FindObjectOfType<counter::DriveThruDeskController>(); }
    counter::DriveThruCustomerController& lane() { return *world.FindObjectOfType<counter::DriveThruCustomerController>(); }
    counter::DriveThruUIController& ui() { return *world.FindObjectOfType<counter::DriveThruUIController>(); }
    counter::DriveThruCustomer* car() { return cashier().currentCustomer(); }

    std::string Screen() { return world.Find("drawerScreen")->GetComponent<platform::Visual>()->label(); }
    std::string CheckText(const char* name) { return world.Find(name, true)->GetComponent<platform::Visual>()->label(); }
    platform::Vec2 TubePoint() { return ScreenPoint(world.Find("BillsPosition")->transform().position()); }

    // A finger from a slot across to the tube, let go there; `lift` false keeps it down.
    void DragBill(int value, bool lift = true) { CounterSceneTest::DragBill(value, TubePoint(), lift); }
    // Pays what the screen shows, biggest fitting bill first.
    void PayWhatIsOwed() {
        PayBills([this] { return desk().GetRemainingBalance(); }, [this] { return TubePoint(); });
    }
    // The car at the window, before it arrives, asks for `amount`.
    void SetNextAmount(int amount) { lane().customers.front()->Data->MoneyAmount = amount; }

    int served = 0;
    int amountsComplete = 0;
    int allServed = 0;
    int exits = 0;
    std::vector<int> tube;

private:
    platform::Subscriptions _listening;
};

}  // namespace drivethrutest
