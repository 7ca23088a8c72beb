#pragma once
// The Sorting scene on the shared scene fixture, with a finger that carries stacks from the
// case to the drawer.
#include <string>
#include <vector>

#include "minigames/counter/counter_scene_fixture.hpp"
#include "minigames/counter/kit/currency_type.hpp"
#include "minigames/desk/sorting/currency_slot.hpp"
#include "minigames/desk/sorting/money_case_controller.hpp"
#include "minigames/desk/sorting/money_case_slot.hpp"
#include "minigames/desk/sorting/sorting_cashier_controller.hpp"
#include "minigames/desk/sorting/sorting_event_manager.hpp"
#include "minigames/desk/sorting/sorting_game_controller.hpp"
#include "minigames/desk/sorting/sorting_scene.hpp"
#include "platform/camera/camera.hpp"

namespace sortingtest {

using countertest::FRAME;
using counter::CurrencyType;

class SortingTest : public countertest::CounterSceneTest {
protected:
    SortingTest() : CounterSceneTest(55) {}

    // The scene as it is loaded, at a step of the difficulty curve, with its hub listened to.
    void Build(int difficultyIndex = 0) {
        BuildScene(desk::BuildSortingScene, difficultyIndex);
        _listening += sortingHub().MoneyCaseOpened.Add([this] { ++opened; });
        _listening += sortingHub().MoneyStackPlacedInDrawer.Add([this] { ++placed; });
    }
    // Built, started and with the case open.
    void BuildAndOpen(int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        ASSERT_TRUE(RunUntil([this] { return opened > 0; }, 3));
    }

    desk::SortingEventManager& sortingHub() { return *desk::SortingEventManager::Instance(); }
    desk::SortingGameController& controller() { return *world.FindObjectOfType<desk::SortingGameController>(); }
    desk::SortingCashierController& cashier() { return *world.FindObjectOfType<desk::SortingCashierController>(); }
    desk::MoneyCaseController& moneyCase() { return *world.FindObjectOfType<desk::MoneyCaseController>(); }
    desk::MoneyCaseSlot& slot(int index) { return *moneyCase().slots()[static_cast<std::size_t>(index)].Get(); }
    desk::CurrencySlot& compartment(CurrencyType type) {
        return *world.Find(("DrawerSlot_" + std::string(counter::CurrencyTypeName(type))).c_str())->GetComponent<desk::CurrencySlot>();
    }

    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    platform::Vec2 SlotPoint(int index) { return ScreenPoint(slot(index).transform().position()); }
    platform::Vec2 CompartmentPoint(CurrencyType type) { return ScreenPoint(compartment(type).transform().position()); }
    // Another colour than `type`.
    static CurrencyType Other(CurrencyType type) {
        return type == CurrencyType::Orange ? CurrencyType::Blue : CurrencyType::Orange;
    }

    // A finger from a case slot to a point, let go there.
    void Drag(platform::Vec2 from, platform::Vec2 to, bool lift = true) {
        fingers.Down(0, from);
        Frame();
        for (int i = 1; i <= 4; ++i) {
            fingers.Move(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
            Frame();
        }
        if (lift) {
            fingers.Up(0, to);
            Frame();
        }
    }
    void DragToCompartment(int index, CurrencyType type) { Drag(SlotPoint(index), CompartmentPoint(type)); }
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    // Indices of the slots that hold a stack ready to be grabbed.
    std::vector<int> ReadySlots() {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(moneyCase().slots().size()); ++i)
            if (slot(i).IsReady()) out.push_back(i);
        return out;
    }

    int opened = 0;
    int placed = 0;

private:
    platform::Subscriptions _listening;
};

}  // namespace sortingtest
