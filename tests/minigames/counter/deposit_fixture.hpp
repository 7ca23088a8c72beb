#pragma once
// The Deposit scene on the shared counter fixture, with the interface's event system and a
// finger that holds the counting machine.
#include <string>

#include "minigames/counter/deposit/deposit_cashier_controller.hpp"
#include "minigames/counter/deposit/deposit_controller.hpp"
#include "minigames/counter/deposit/deposit_customer_controller.hpp"
#include "minigames/counter/deposit/deposit_scene.hpp"
#include "minigames/counter/deposit/deposit_ui_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/desk_customer.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/edges/edges.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/pool.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "counter_scene_fixture.hpp"

namespace deposittest {

using countertest::FRAME;
using countertest::HintRecorder;

class DepositTest : public countertest::CounterSceneTest {
protected:
    DepositTest() : CounterSceneTest(5) {}

    void SetUp() override {
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }
    void AddSystems() override { world.System<platform::UiEventSystem>(); }

    // The scene as it is loaded at a step of the difficulty curve.
    void Build(int difficultyIndex = 0) { BuildScene(counter::BuildDepositScene, difficultyIndex); }
    // Built, started, the first customer's amount set to `declared`, and at the counter.
    void Arrive(int declared) {
        Build();
        Start();
        ASSERT_FALSE(queue().customers.empty());
        queue().customers.front()->Data().MoneyAmount = declared;
        ASSERT_TRUE(AwaitCount());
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

    platform::GameObject* Shown(const char* path) {
        platform::GameObject* g = world.FindPath(std::string("DepositCanvas/") + path);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    platform::GameObject& Element(const char* path) { return *world.FindPath(std::string("DepositCanvas/") + path); }
    bool FailPageShown() { return Shown("pageFail") != nullptr; }
    platform::Button& Retry() { return *Element("pageFail/buttonRetry").GetComponent<platform::Button>(); }
    const std::string& Screen(const char* name) { return world.Find(name)->GetComponent<platform::Visual>()->label(); }
    platform::ObjectPool& Bills() { return platform::Pools::Get(counter::MoneyFactory::MoneyPath(counter::MoneyType::BillOne)); }
};

}  // namespace deposittest
