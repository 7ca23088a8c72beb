#pragma once
// The Withdraw scene in a world of its own, with the input controller it listens to, a scripted
// finger, a stand-in main UI that records hints, the player's record and a log of the hub.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"
#include "minigames/counter/withdraw/withdraw_controller.hpp"
#include "minigames/counter/withdraw/withdraw_customer_controller.hpp"
#include "minigames/counter/withdraw/withdraw_desk_controller.hpp"
#include "minigames/counter/withdraw/withdraw_player.hpp"
#include "minigames/counter/withdraw/withdraw_scene.hpp"
#include "minigames/counter/withdraw/withdraw_ui_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"

namespace withdrawtest {

inline constexpr double FRAME = 1.0 / 60.0;

class HintRecorder final : public platform::Component, public core::MainUi {
public:
    std::vector<std::string> hints;
    void Init() override {}
    void SetSkipButton(bool) override {}
    void HideCurrentPage() override {}
    void ShowHint(const std::string& text) override { hints.push_back(text); }
    void ShowTaskFailedScreen() override {}
};

class WithdrawTest : public ::testing::Test {
protected:
    platform::World world;
    platform::ScriptedTouchSource fingers;
    core::EventRecorder events{core::EventManager::Instance()};
    core::InputController* input = nullptr;
    HintRecorder* mainUi = nullptr;

    void SetUp() override {
        platform::Log::Clear();
        platform::PlayerPrefs::Use(nullptr);
        platform::PlayerPrefs::DeleteAll();
        platform::Random::Seed(21);
        world.System<platform::InputSystem>().SetSource(&fingers);
        platform::GameObject& persistent = world.CreateObject("Persistent");
        input = &persistent.AddComponent<core::InputController>();
        auto& data = persistent.AddComponent<core::DataController>();
        data.SubscribeEvents();
        data.LoadData();
        mainUi = &persistent.AddComponent<HintRecorder>();
        world.DontDestroyOnLoad(persistent);
        Frame();
    }

    // The scene as it is loaded, at a step of the difficulty curve.
    void Build(int difficultyIndex = 0) {
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        counter::BuildWithdrawScene(world);
        Frame();
    }
    void Start() { core::EventManager::Instance().StartButtonPressed.Raise(); }
    // Built, started and with the first customer at the counter, ready for bills.
    void BuildAndServe(int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        ASSERT_TRUE(AwaitCustomer());
    }

    void Frame() { world.Step(FRAME); }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / FRAME + 0.5); i < n; ++i) Frame();
    }
    // Runs frames until `done` holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 30) {
        for (int i = 0, n = static_cast<int>(limit / FRAME); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool AwaitCustomer() {
        return RunUntil([this] { return cashier().listening() && input->IsInputEnabled(); });
    }

    counter::WithdrawCustomerController& queue() { return *world.FindObjectOfType<counter::WithdrawCustomerController>(); }
    counter::WithdrawUIController& ui() { return *world.FindObjectOfType<counter::WithdrawUIController>(); }
    counter::WithdrawCashierController& cashier() { return *world.FindObjectOfType<counter::WithdrawCashierController>(); }
    counter::WithdrawDeskController& desk() { return *world.FindObjectOfType<counter::WithdrawDeskController>(); }
    counter::WithdrawController& controller() { return *world.FindObjectOfType<counter::WithdrawController>(); }
    counter::BankEventManager& hub() { return *counter::BankEventManager::Instance(); }
    counter::Customer* current() { return queue().currentCustomer(); }

    std::string Screen() { return world.Find("drawerScreen")->GetComponent<platform::Visual>()->label(); }
    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    platform::Vec2 SlotPoint(int value) {
        return ScreenPoint(world.Find(("Slot_" + std::to_string(value)).c_str())->transform().position());
    }
    platform::Vec2 TablePoint() { return ScreenPoint(world.Find("Table")->transform().position()); }

    // A finger from a slot across to the table, let go there; `lift` false keeps it down.
    void DragBill(int value, bool lift = true) {
        const platform::Vec2 from = SlotPoint(value), to = TablePoint();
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
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    // The customer's amount set to `amount` before the arrival, so that a test knows it.
    void SetFirstAmount(int amount) { queue().customers.front()->Data().MoneyAmount = amount; }
    // Pays what the screen shows, biggest fitting bill first, waiting out each flight.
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
    int Count(const std::string& name) { return static_cast<int>(events.Count(name)); }
    // Warnings and errors logged since the test began.
    std::vector<std::string> Complaints() {
        std::vector<std::string> out;
        for (const auto& line : platform::Log::Lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }
};

}  // namespace withdrawtest
