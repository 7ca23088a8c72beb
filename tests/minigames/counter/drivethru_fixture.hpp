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
        const std::vector<platform::Vec2> stroke = desk::SignaturePadView::Stroke(*pad, 12);
        fingers.Down(0, stroke.front());
        Frame();
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            fingers.Move(0, stroke[i]);
            Frame();
        }
        fingers.Up(0, stroke.back());
        Frame();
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
    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    platform::Vec2 SlotPoint(int value) {
        return ScreenPoint(world.Find(("Slot_" + std::to_string(value)).c_str())->transform().position());
    }
    platform::Vec2 TubePoint() { return ScreenPoint(world.Find("BillsPosition")->transform().position()); }

    // A finger from a slot across to the tube, let go there; `lift` false keeps it down.
    void DragBill(int value, bool lift = true) {
        const platform::Vec2 from = SlotPoint(value), to = TubePoint();
        fingers.Down(0, from);
        Frame();
        for (int i = 1; i <= 3; ++i) {
            fingers.Move(0, from + (to - from) * (static_cast<float>(i) / 3.0f));
            Frame();
        }
        if (lift) {
            fingers.Up(0, to);
            Frame();
        }
    }
    // Pays what the screen shows, biggest fitting bill first.
    void PayWhatIsOwed() {
        static constexpr int VALUES[] = {100, 50, 20, 10, 5, 1};
        for (int guard = 0; guard < 40 && desk().GetRemainingBalance() > 0; ++guard) {
            const int owed = desk().GetRemainingBalance();
            for (int v : VALUES)
                if (v <= owed) {
                    DragBill(v);
                    break;
                }
        }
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
