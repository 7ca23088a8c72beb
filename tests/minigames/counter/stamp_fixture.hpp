#pragma once
// The Stamp scene on the shared counter fixture, with the player's record and a swiping finger.
#include <string>

#include "core/data/data_controller.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/stamp/stamp_cards_controller.hpp"
#include "minigames/counter/stamp/stamp_cashier_controller.hpp"
#include "minigames/counter/stamp/stamp_controller.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "minigames/counter/stamp/stamp_scene.hpp"
#include "minigames/counter/stamp/stamp_ui_controller.hpp"
#include "platform/render/visual.hpp"
#include "counter_scene_fixture.hpp"

namespace stamptest {

using countertest::FRAME;
using countertest::HintRecorder;

class StampTest : public countertest::CounterSceneTest {
protected:
    core::DataController* data = nullptr;

    StampTest() : CounterSceneTest(11) {}

    void SetUp() override {
        platform::Log::SetEcho(false);
        CounterSceneTest::SetUp();
    }
    void AddServices(platform::GameObject& persistent) override {
        data = &persistent.AddComponent<core::DataController>();
        data->SubscribeEvents();
        data->LoadData();
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // The scene as it is loaded: tutorial or not, at a step of the difficulty curve.
    void Build(bool tutorialDone, int difficultyIndex = 0) {
        if (tutorialDone) platform::PlayerPrefs::SetInt(counter::StampController::PREFKEY_TUTORIAL, 1);
        BuildScene(counter::BuildStampScene, difficultyIndex);
    }

    counter::StampCustomerController& queue() { return *world.FindObjectOfType<counter::StampCustomerController>(); }
    counter::StampUIController& ui() { return *world.FindObjectOfType<counter::StampUIController>(); }
    counter::StampCashierController& cashier() { return *world.FindObjectOfType<counter::StampCashierController>(); }
    counter::StampCardsController& cards() { return *world.FindObjectOfType<counter::StampCardsController>(); }

    const platform::Visual& Visual(const char* name) {
        return *world.Find(name, true)->GetComponent<platform::Visual>();
    }
    float CardsScale() { return world.Find("Cards", true)->transform().localScale().x; }
    bool CardsUp() { return CardsScale() >= 0.99f; }
    bool CardsDown() { return CardsScale() <= 0.01f; }

    // Waits for the next customer at the counter with the cards up and the cashier listening.
    bool AwaitDecision() {
        return RunUntil([this] { return CardsUp() && cashier().listening(); });
    }
    // A finger drawn sideways across the screen; `lift` false keeps it down at the end.
    void SwipeGesture(bool right, bool lift = true) {
        const float dir = right ? 1.0f : -1.0f;
        if (!fingers.IsDown(0)) {
            fingers.Down(0, {540, 800});
            Frame();
            _x = 540;
        }
        for (int i = 0; i < 4; ++i) {
            _x += dir * 60;
            fingers.Move(0, {_x, 800});
            Frame();
        }
        if (lift) Lift();
    }
    // Lifts the finger where it is, so the lift itself is no swipe.
    void Lift() {
        fingers.Up(0, {_x, 800});
        Frame();
    }
    int CurrencyPenalties() {
        int n = 0;
        for (const auto& e : events.entries())
            if (e.name == "CurrencyEarned" && e.payload == core::EventRecorder::Payload(-1)) ++n;
        return n;
    }

private:
    float _x = 540;
};

}  // namespace stamptest
