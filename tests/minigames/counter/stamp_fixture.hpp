#pragma once
// The Stamp scene in a world of its own, with the input controller it listens to, a scripted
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
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/stamp/stamp_cards_controller.hpp"
#include "minigames/counter/stamp/stamp_cashier_controller.hpp"
#include "minigames/counter/stamp/stamp_controller.hpp"
#include "minigames/counter/stamp/stamp_customer_controller.hpp"
#include "minigames/counter/stamp/stamp_scene.hpp"
#include "minigames/counter/stamp/stamp_ui_controller.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"

namespace stamptest {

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

class StampTest : public ::testing::Test {
protected:
    platform::World world;
    platform::ScriptedTouchSource fingers;
    core::EventRecorder events{core::EventManager::Instance()};
    core::InputController* input = nullptr;
    core::DataController* data = nullptr;
    HintRecorder* mainUi = nullptr;

    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::PlayerPrefs::Use(nullptr);
        platform::PlayerPrefs::DeleteAll();
        platform::Random::Seed(11);
        world.System<platform::InputSystem>().SetSource(&fingers);
        platform::GameObject& persistent = world.CreateObject("Persistent");
        input = &persistent.AddComponent<core::InputController>();
        data = &persistent.AddComponent<core::DataController>();
        data->SubscribeEvents();
        data->LoadData();
        mainUi = &persistent.AddComponent<HintRecorder>();
        Frame();
    }

    void TearDown() override { platform::Log::SetEcho(true); }

    // The scene as it is loaded: tutorial or not, at a step of the difficulty curve.
    void Build(bool tutorialDone, int difficultyIndex = 0) {
        if (tutorialDone) platform::PlayerPrefs::SetInt(counter::StampController::PREFKEY_TUTORIAL, 1);
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        counter::BuildStampScene(world);
        Frame();
    }
    void Start() { core::EventManager::Instance().StartButtonPressed.Raise(); }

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

    counter::StampCustomerController& queue() { return *world.FindObjectOfType<counter::StampCustomerController>(); }
    counter::StampUIController& ui() { return *world.FindObjectOfType<counter::StampUIController>(); }
    counter::StampCashierController& cashier() { return *world.FindObjectOfType<counter::StampCashierController>(); }
    counter::StampCardsController& cards() { return *world.FindObjectOfType<counter::StampCardsController>(); }
    counter::BankEventManager& hub() { return *counter::BankEventManager::Instance(); }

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
    int Count(const std::string& name) { return static_cast<int>(events.Count(name)); }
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
