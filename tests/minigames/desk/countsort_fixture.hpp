/*
 * Turns the places of buttons, stacks and slots in the world into touches and runs frames between
 * them, so that tests play through the input. A test builds the scene first, then presses the
 * button, waits in AwaitStacksOnDesk for an unlocked stack and drags it to the slot that SlotFor
 * finds. The accessors look their object up on every call and dereference the result, so they need
 * a built scene.
 */
#pragma once
// The CountSort scene on the shared scene fixture, with a finger that presses the machine's
// button and drags stacks from the desk to the drawer.
#include <string>
#include <vector>

#include "minigames/counter/counter_scene_fixture.hpp"
#include "minigames/desk/countsort/count_sort_cashier.hpp"
#include "minigames/desk/countsort/count_sort_controller.hpp"
#include "minigames/desk/countsort/count_sort_counting_machine.hpp"
#include "minigames/desk/countsort/count_sort_desk_controller.hpp"
#include "minigames/desk/countsort/count_sort_event_manager.hpp"
#include "minigames/desk/countsort/count_sort_money_stack.hpp"
#include "minigames/desk/countsort/count_sort_scene.hpp"
#include "minigames/desk/countsort/stack_slot.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/render/visual.hpp"

namespace countsorttest {

using countertest::FRAME;

class CountSortTest : public countertest::CounterSceneTest {
protected:
    CountSortTest() : CounterSceneTest(10) {}

    void SetUp() override {
        // Done before the base set-up, so that nothing the base puts into Edges is undone.
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }

    void Build(int difficultyIndex = 0) { BuildScene(desk::BuildCountSortScene, difficultyIndex); }
    void BuildAndStart() {
        Build();
        Start();
        Seconds(0.7);  // the drawer slides out
    }

    // Needs the scene's main camera, so it works only after Build; the depth is dropped.
    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        // The press gets a frame of its own; without it, press and release would both fall before
        // the same update.
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    void PressButton() { Tap(ScreenPoint(world.Find("runButton")->transform().position())); }
    // A finger from the stack to a point, let go there.
    void Drag(desk::CountSortMoneyStack& stack, platform::Vec2 to) {
        const platform::Vec2 from = ScreenPoint(stack.transform().position() + platform::Vec3(0, 0.1f, 0));
        fingers.Down(0, from);
        Frame();
        // Moves by quarters, one a frame: from x = 100 to 500 the finger passes 200, 300 and 400.
        for (int i = 1; i <= 4; ++i) {
            fingers.Move(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
            Frame();
        }
        // Let go where the last move ended. The stack's slide into the slot or back is still to
        // come, so callers wait before checking where it rests.
        fingers.Up(0, to);
        Frame();
    }
    void DragToSlot(desk::CountSortMoneyStack& stack, desk::StackSlot& slot) {
        Drag(stack, ScreenPoint(slot.transform().position()));
    }

    // The stacks out of the machine so far, in the order they were counted.
    std::vector<desk::CountSortMoneyStack*> Stacks() { return world.FindObjectsOfType<desk::CountSortMoneyStack>(); }
    // Runs until `count` stacks have come out of the machine and rest, unlocked, on the desk.
    bool AwaitStacksOnDesk(std::size_t count, double limit = 10) {
        // A sorted stack is locked again and no longer counts, so after each sorting a count of 1
        // waits for the next stack. False when the limit runs out.
        return RunUntil(
            [&] {
                std::size_t ready = 0;
                for (auto* s : Stacks()) ready += s->locked() ? 0 : 1;
                return ready >= count;
            },
            limit);
    }
    // The amount is in bills, as the stack's Amount gives it: 33 finds the slot labelled $330.
    // Null when no slot has it, as before Start.
    desk::StackSlot* SlotFor(int amount) {
        for (auto* slot : world.FindObjectsOfType<desk::StackSlot>())
            if (slot->Amount() == amount) return slot;
        return nullptr;
    }
    desk::StackSlot* WrongSlotFor(int amount) {
        // The test for more than zero passes over the blank slot, so the result belongs to another
        // stack.
        for (auto* slot : world.FindObjectsOfType<desk::StackSlot>())
            if (slot->Amount() != amount && slot->Amount() > 0) return slot;
        return nullptr;
    }

    desk::CountSortEventManager& hub() { return *desk::CountSortEventManager::Instance(); }
    desk::CountSortController& controller() { return *world.FindObjectOfType<desk::CountSortController>(); }
    desk::CountSortCashier& cashier() { return *world.FindObjectOfType<desk::CountSortCashier>(); }
    desk::CountSortCountingMachine& machine() { return *world.FindObjectOfType<desk::CountSortCountingMachine>(); }
    desk::CountSortDeskController& desk() { return *world.FindObjectOfType<desk::CountSortDeskController>(); }
    std::string Screen() { return world.Find("machineScreen")->GetComponent<platform::Visual>()->label(); }
    // The band shows dollars without a sign: "330" for 33 bills.
    std::string BandOf(desk::CountSortMoneyStack& stack) {
        return stack.transform().Find("Band/textAmount")->gameObject().GetComponent<platform::Visual>()->label();
    }
};

}  // namespace countsorttest
