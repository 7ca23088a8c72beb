#pragma once
// The Bank counter game on the shared counter fixture, with the interface's event system, an
// analytics service that records progressions, and a finger that presses the decision buttons, drags bills from
// the drawer and holds the counting machine.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/data_controller.hpp"
#include "minigames/counter/bank/bank_cashier_controller.hpp"
#include "minigames/counter/bank/bank_controller.hpp"
#include "minigames/counter/bank/bank_scene.hpp"
#include "minigames/counter/bank/bank_ui_controller.hpp"
#include "minigames/counter/bank/cards_controller.hpp"
#include "minigames/counter/bank/cashier_desk_controller.hpp"
#include "minigames/counter/bank/customer_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/pool.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "core/flow/service_hooks.hpp"
#include "counter_scene_fixture.hpp"

namespace banktest {

using countertest::FRAME;
using counter::ProcessType;

// An analytics service that has started and keeps each progression report as "start Stamp"
// or "complete Withdraw".
class ProgressionRecorder final : public platform::Component, public core::AnalyticsHooks {
public:
    std::vector<std::string> progressions;
    bool HasAnalyticsInitialized() const override { return true; }
    void ProgressionEvent(core::ProgressionStatus status, const std::string& name, std::optional<int>) override {
        progressions.push_back((status == core::ProgressionStatus::Start ? "start " : "complete ") + name);
    }
};

class BankTest : public countertest::CounterSceneTest {
protected:
    ProgressionRecorder* analytics = nullptr;

    BankTest() : CounterSceneTest(31) {}

    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }
    void TearDown() override { platform::Log::SetEcho(true); }
    void AddSystems() override { world.System<platform::UiEventSystem>(); }
    void AddServices(platform::GameObject& persistent) override {
        auto& data = persistent.AddComponent<core::DataController>();
        data.SubscribeEvents();
        data.LoadData();
        analytics = &persistent.AddComponent<ProgressionRecorder>();
    }

    // The scene as it is loaded at a step of the difficulty curve; `tweak` may set what the
    // customers come for before they enter the hall (a depositor gets its bills as it enters).
    void Build(int difficultyIndex = 0, const std::function<void(counter::CustomerController&)>& tweak = {}) {
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        counter::BuildBankScene(world);
        _served = hub().CustomerServed.Add([this](bool ok) { served.push_back(ok); });
        if (tweak) tweak(queue());
        Frame();
    }
    // Built with the first customer's business chosen, started, and that customer's cards and
    // buttons up, waiting for the decision.
    void ArriveFirst(ProcessType type, bool fraud, int amount, int difficultyIndex = 0) {
        Build(difficultyIndex, [&](counter::CustomerController& q) {
            counter::CustomerData& d = q.customers.front()->Data();
            d.Type = type;
            d.IsFraud = fraud;
            d.MoneyAmount = amount;
        });
        first = queue().customers.front();
        Start();
        ASSERT_TRUE(AwaitDecision());
    }

    counter::CustomerController& queue() { return *world.FindObjectOfType<counter::CustomerController>(); }
    counter::BankUIController& ui() { return *world.FindObjectOfType<counter::BankUIController>(); }
    counter::BankCashierController& cashier() { return *world.FindObjectOfType<counter::BankCashierController>(); }
    counter::CashierDeskController& desk() { return *world.FindObjectOfType<counter::CashierDeskController>(); }
    counter::MoneyCountingMachine& machine() { return *world.FindObjectOfType<counter::MoneyCountingMachine>(); }
    counter::BankController& controller() { return *world.FindObjectOfType<counter::BankController>(); }

    platform::GameObject& Element(const char* path) { return *world.FindPath(std::string("BankCanvas/") + path); }
    platform::Button& ApproveButton() { return *Element("buttonApprove").GetComponent<platform::Button>(); }
    platform::Button& RejectButton() { return *Element("buttonReject").GetComponent<platform::Button>(); }
    bool ButtonsUp() { return Element("buttonApprove").transform().localScale().x >= 0.99f; }
    bool CardsUp() { return world.Find("Cards")->transform().localScale().x >= 0.99f; }
    bool Shown(const char* path) { return Element(path).activeInHierarchy(); }
    const platform::Visual& Visual(const char* name) { return *world.Find(name, true)->GetComponent<platform::Visual>(); }
    std::string DrawerScreen() { return Visual("drawerScreen").label(); }

    // Waits for the next customer's cards and buttons, with the cashier listening.
    bool AwaitDecision(double limit = 30) {
        return RunUntil([this] { return CardsUp() && ButtonsUp() && cashier().awaitingDecision(); }, limit);
    }
    // Waits until the cashier has reached its task and takes touches.
    bool AwaitTask() { return RunUntil([this] { return cashier().takingTouches(); }); }
    // Waits until `count` customers have been served, rightly or not.
    bool AwaitServed(std::size_t count) { return RunUntil([this, count] { return served.size() >= count; }); }

    // A finger on a button: down, a frame, up, a frame.
    void Press(platform::Button& button) { Tap(button.rectTransform().ScreenCenter()); }
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }

    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    platform::Vec2 SlotPoint(int value) {
        return ScreenPoint(world.Find(("Slot_" + std::to_string(value)).c_str())->transform().position());
    }
    platform::Vec2 TablePoint() { return ScreenPoint(world.Find("DrawerTable")->transform().position()); }

    // A finger from a slot across to the table; `lift` false keeps it down there.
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
    // Holds the finger until the machine has counted `bills` (or stopped), then lifts it.
    void CountTo(int bills) {
        fingers.Down(0, {540, 1000});
        for (int i = 0; i < 1000 && machine().processedAmount < bills && machine().isRunning; ++i) Frame();
        fingers.Up(0, {540, 1000});
        Frame();
    }

    int CurrencyPenalties() {
        int n = 0;
        for (const auto& e : events.entries())
            if (e.name == "CurrencyEarned" && e.payload == core::EventRecorder::Payload(-1)) ++n;
        return n;
    }
    const std::vector<std::string>& Progressions() { return analytics->progressions; }
    platform::ObjectPool& BillPool(counter::MoneyType type) {
        return platform::Pools::Get(counter::MoneyFactory::MoneyPath(type));
    }

    platform::Ref<counter::Customer> first;
    // Each CustomerServed of the scene's hub, in order.
    std::vector<bool> served;

private:
    platform::Subscription _served;
};

}  // namespace banktest
