#pragma once
// The Deposit scene in a world of its own, with the input controller it listens to, a
// scripted finger, a stand-in main UI that records hints, and a log of the global hub.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/deposit/deposit_cashier_controller.hpp"
#include "minigames/counter/deposit/deposit_controller.hpp"
#include "minigames/counter/deposit/deposit_customer_controller.hpp"
#include "minigames/counter/deposit/deposit_scene.hpp"
#include "minigames/counter/deposit/deposit_ui_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/desk_customer.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/edges/edges.hpp"
#include "platform/animator/animator.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/pool.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace deposittest {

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

class DepositTest : public ::testing::Test {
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
        platform::Edges::Reset();
        platform::Random::Seed(5);
        world.System<platform::InputSystem>().SetSource(&fingers);
        world.System<platform::UiEventSystem>();
        platform::GameObject& persistent = world.CreateObject("Persistent");
        input = &persistent.AddComponent<core::InputController>();
        mainUi = &persistent.AddComponent<HintRecorder>();
        Frame();
    }

    // The scene as it is loaded at a step of the difficulty curve.
    void Build(int difficultyIndex = 0) {
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        counter::BuildDepositScene(world);
        Frame();
    }
    void Start() { core::EventManager::Instance().StartButtonPressed.Raise(); }
    // Built, started, the first customer's amount set to `declared`, and at the counter.
    void Arrive(int declared) {
        Build();
        Start();
        ASSERT_FALSE(queue().customers.empty());
        queue().customers.front()->Data().MoneyAmount = declared;
        ASSERT_TRUE(AwaitCount());
    }

    void Frame() { world.Step(FRAME); }
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / FRAME + 0.5); i < n; ++i) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, double limit = 30) {
        for (int i = 0, n = static_cast<int>(limit / FRAME); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Waits until a customer is at the counter and the cashier takes touches.
    bool AwaitCount() {
        return RunUntil([this] { return cashier().listening() && machine().isRunning && machine().processedAmount == 0; });
    }
    // Holds the finger until the machine has counted `bills` (or stopped), then lifts it. The
    // lift comes right after a counted bill, while the machine cools down, so none is added.
    void CountTo(int bills) {
        fingers.Down(0, {540, 640});
        for (int i = 0; i < 1000 && machine().processedAmount < bills && machine().isRunning; ++i) Frame();
        fingers.Up(0, {540, 640});
        Frame();
    }

    counter::DepositCustomerController& queue() { return *world.FindObjectOfType<counter::DepositCustomerController>(); }
    counter::DepositUIController& ui() { return *world.FindObjectOfType<counter::DepositUIController>(); }
    counter::DepositCashierController& cashier() { return *world.FindObjectOfType<counter::DepositCashierController>(); }
    counter::MoneyCountingMachine& machine() { return *world.FindObjectOfType<counter::MoneyCountingMachine>(); }
    counter::DepositController& controller() { return *world.FindObjectOfType<counter::DepositController>(); }
    counter::BankEventManager& hub() { return *counter::BankEventManager::Instance(); }

    platform::GameObject* Shown(const char* path) {
        platform::GameObject* g = world.FindPath(std::string("DepositCanvas/") + path);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    platform::GameObject& Element(const char* path) { return *world.FindPath(std::string("DepositCanvas/") + path); }
    bool FailPageShown() { return Shown("pageFail") != nullptr; }
    platform::Button& Retry() { return *Element("pageFail/buttonRetry").GetComponent<platform::Button>(); }
    const std::string& Screen(const char* name) { return world.Find(name)->GetComponent<platform::Visual>()->label(); }
    platform::ObjectPool& Bills() { return platform::Pools::Get(counter::MoneyFactory::MoneyPath(counter::MoneyType::BillOne)); }
    int Count(const std::string& name) { return static_cast<int>(events.Count(name)); }
    // Warnings and errors logged since the test began.
    std::vector<std::string> Problems() {
        std::vector<std::string> out;
        for (const auto& line : platform::Log::Lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }
};

}  // namespace deposittest
