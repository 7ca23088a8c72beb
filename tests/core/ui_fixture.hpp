#pragma once
// The real main UI over a world with the input and data controllers and, unless a test asks
// otherwise, the game-flow controller (whose scene loads go nowhere: no scenes are
// registered, so hub events are raised by hand where a scene would raise them).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_controller.hpp"
#include "core/data/player_data.hpp"
#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/game_controller.hpp"
#include "core/input/input_controller.hpp"
#include "core/ui/main_ui_layout.hpp"
#include "core/ui/ui_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_query.hpp"

namespace uitest {

inline constexpr double FRAME = 1.0 / 60.0;

struct Player {
    int day = 1;
    int promotion = 1;
    int currency = 0;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::PlayerPrefs::Use(&store);
        platform::Random::Seed(3);
        platform::Edges::Reset();
    }
    void TearDown() override {
        game.reset();
        recorder.reset();
        world.reset();
        platform::PlayerPrefs::Use(nullptr);
        platform::Edges::Reset();
        platform::Log::SetEcho(true);
    }

    // A player on `day`, at the matching place of the current fifteen-day schedule.
    void StorePlayer(Player p) {
        using platform::PlayerPrefs;
        core::PlayerData data;
        data.Day = p.day;
        data.PromotionLevel = p.promotion;
        data.Currency = p.currency;
        PlayerPrefs::SetString(core::prefs::KEY_USER_DATA, data.ToJson());
        PlayerPrefs::SetInt(core::prefs::KEY_DAY_INDEX, (p.day - 1) % 15);
        PlayerPrefs::SetInt(core::prefs::KEY_FIRST_LOOP, p.day <= 15 ? 1 : 0);
        PlayerPrefs::SetInt(core::prefs::KEY_PATCH_1_47, 1);
    }

    void Build(bool withGame = true) {
        world = std::make_unique<platform::World>();
        world->System<platform::InputSystem>().SetSource(&touches);
        world->System<platform::UiEventSystem>();
        recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
        world->CreateObject("DataController").AddComponent<core::DataController>();
        world->CreateObject("InputController").AddComponent<core::InputController>();
        ui = &core::BuildMainUi(*world);
        if (withGame) {
            game = std::make_unique<core::GameController>();
            game->Init();  // loads the data, inits the UI, builds the schedule
        } else {
            data().SubscribeEvents();
            data().LoadData();
            ui->Init();
        }
        Step(1);
        recorder->Clear();
    }

    // What the flow does when a task scene has loaded.
    void BeginDay() {
        input().EnableInput();
        hub().DayStarted.Raise(data().Day());
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(FRAME);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }

    // A finger tap on the middle of a visible element, through the real touch path.
    void Tap(platform::Vec2 point) {
        touches.Down(0, point);
        Step(1);
        touches.Up(0, point);
        Step(1);
    }
    void TapButton(const std::string& name) {
        platform::Button* button = Pressable(name);
        ASSERT_NE(button, nullptr) << name << " is not pressable; pressable: " << ::testing::PrintToString(Buttons());
        Tap(button->rectTransform().ScreenCenter());
    }
    platform::Button* Pressable(const std::string& name) const {
        for (platform::Button* b : platform::UiQuery::VisibleInteractableButtons(*world))
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    std::vector<std::string> Buttons() const {
        std::vector<std::string> names;
        for (platform::Button* b : platform::UiQuery::VisibleInteractableButtons(*world)) names.push_back(b->gameObject().name());
        return names;
    }
    bool HasButton(const std::string& name) const { return Pressable(name) != nullptr; }
    // The plain text of a visible text element, or "<hidden>".
    std::string TextOf(const std::string& name) const {
        auto texts = platform::UiQuery::VisibleTexts(*world, name);
        return texts.empty() ? "<hidden>" : texts.front()->PlainText();
    }
    bool Shows(const std::string& name) const {
        const platform::GameObject* g = world->Find(name, true);
        return g && platform::UiQuery::IsVisible(*g);
    }
    std::string Page() const { return ui->currentPageName(); }

    std::size_t Count(const std::string& event) const { return recorder->Count(event); }
    // The payloads of every raise of an int event so far.
    std::vector<int> IntPayloads(const std::string& event) const {
        std::vector<int> out;
        for (const auto& e : recorder->entries())
            if (e.name == event && e.payload) out.push_back(std::get<int>(*e.payload));
        return out;
    }

    core::EventManager& hub() { return core::EventManager::Instance(); }
    core::DataController& data() { return *core::DataController::Instance(); }
    core::InputController& input() { return *core::InputController::Instance(); }
    const core::MainUiElements& e() const { return ui->elements(); }

    platform::PreferenceStore store;
    platform::ScriptedTouchSource touches;
    std::unique_ptr<platform::World> world;
    std::unique_ptr<core::EventRecorder> recorder;
    std::unique_ptr<core::GameController> game;
    core::UIController* ui = nullptr;
};

}  // namespace uitest
