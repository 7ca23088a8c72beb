#pragma once
// The upgrade scene as the game loads it, over the persistent controllers it leans on: the
// offline-reward, data and input controllers and the real main UI (whose claim routine ends
// an offline claim). There is no game-flow controller, so videos are answered by hand the
// way the ad controller answers them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_controller.hpp"
#include "core/data/player_data.hpp"
#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/input/input_controller.hpp"
#include "core/offline/offline_rewards_controller.hpp"
#include "core/ui/main_ui_layout.hpp"
#include "core/ui/ui_controller.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_query.hpp"
#include "upgrades/model/upgradable_room.hpp"
#include "upgrades/model/upgradable_room_controller.hpp"
#include "upgrades/model/upgrade_controller.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"
#include "upgrades/scene/upgrade_scene.hpp"
#include "upgrades/ui/upgrade_ui_controller.hpp"

namespace upgradetest {

inline constexpr double FRAME = 1.0 / 60.0;
inline constexpr int LOBBY = 0, VAULT = 1, OFFICE = 2;

// Runs queued actions inside a frame, as device events and the driver's presses arrive.
class FrameActions final : public platform::Component {
public:
    std::vector<std::function<void()>> queue;

protected:
    void Update() override {
        auto actions = std::move(queue);
        queue.clear();
        for (auto& action : actions) action();
    }
};

class UpgradeSceneTest : public ::testing::Test {
protected:
    using PlayerPrefs = platform::PlayerPrefs;

    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        PlayerPrefs::Use(&store);
        platform::Random::Seed(3);
        platform::Edges::Reset();
        platform::WallClock::SetNow(*platform::LocalDateTime::FromFields(2024, 5, 1, 9, 0, 0));
    }
    void TearDown() override {
        world.reset();
        recorder.reset();
        PlayerPrefs::Use(nullptr);
        platform::Edges::Reset();
        platform::Log::SetEcho(true);
    }

    // --- what is stored before the scene loads ---
    static void StoreCurrency(int currency) {
        core::PlayerData data;
        data.Day = 2;
        data.Currency = currency;
        PlayerPrefs::SetString(core::prefs::KEY_USER_DATA, data.ToJson());
    }
    // The app was left this long ago, so an offline reward of rate × minutes waits.
    static void StoreAway(int minutes) {
        PlayerPrefs::SetString(core::prefs::KEY_OFFLINE_TIMER_START,
                               platform::WallClock::Now().AddSeconds(-60.0 * minutes).ToEnUsText());
    }
    static void StoreItemIndices(int lobby, int vault, int office) {
        PlayerPrefs::SetInt("KEY_ITEM_INDEX_Lobby", lobby);
        PlayerPrefs::SetInt("KEY_ITEM_INDEX_Vault", vault);
        PlayerPrefs::SetInt("KEY_ITEM_INDEX_Office", office);
    }
    // A later visit: the offer has been shown already.
    static void StoreOfferShown() { PlayerPrefs::SetInt(core::prefs::KEY_UPGRADE_OFFER_AVAILABLE, 0); }

    // The persistent controllers, then the upgrade scene, started; nothing of its fade has run.
    void Launch() {
        world = std::make_unique<platform::World>();
        world->System<platform::InputSystem>().SetSource(&touches);
        world->System<platform::UiEventSystem>();
        recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
        world->CreateObject("OfflineRewardsController").AddComponent<core::OfflineRewardsController>();
        auto& data = world->CreateObject("DataController").AddComponent<core::DataController>();
        auto& input = world->CreateObject("InputController").AddComponent<core::InputController>();
        core::UIController& mainUi = core::BuildMainUi(*world);
        data.SubscribeEvents();
        data.LoadData();
        mainUi.Init();
        input.EnableInput();
        platform::GameObject& actions = world->CreateObject("FrameActions");
        world->DontDestroyOnLoad(actions);
        _actions = &actions.AddComponent<FrameActions>();
        upgrades::BuildUpgradeScene(*world);
        Step(1);
    }
    // Launches a later visit and lets the first room fade in.
    void LaunchShown() {
        StoreOfferShown();
        Launch();
        StepSeconds(0.6);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(FRAME);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }

    // --- reading the screen ---
    platform::GameObject* Object(const std::string& name) const { return world->Find(name, true); }
    bool Shows(const std::string& name) const {
        for (platform::GameObject* g : world->FindAll(name))
            if (g->activeInHierarchy() && platform::UiQuery::IsVisible(*g)) return true;
        return false;
    }
    std::string TextOf(const std::string& name) const {
        for (platform::Text* t : platform::UiQuery::VisibleTexts(*world, name)) return t->PlainText();
        return "<hidden>";
    }
    platform::Button* Pressable(const std::string& name) const {
        for (platform::Button* b : platform::UiQuery::VisibleInteractableButtons(*world))
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    std::vector<std::string> PressableNames() const {
        std::vector<std::string> names;
        for (platform::Button* b : platform::UiQuery::VisibleInteractableButtons(*world))
            names.push_back(b->gameObject().name());
        return names;
    }
    // A finger tap on the button's middle, through the real touch path.
    void TapButton(const std::string& name) {
        platform::Button* button = Pressable(name);
        ASSERT_NE(button, nullptr) << name << " is not pressable; pressable: " << ::testing::PrintToString(PressableNames());
        const platform::Vec2 point = button->rectTransform().ScreenCenter();
        touches.Down(0, point);
        Step(1);
        touches.Up(0, point);
        Step(1);
    }
    // One frame in which `action` runs first.
    void InFrame(std::function<void()> action) {
        _actions->queue.push_back(std::move(action));
        Step(1);
    }
    // A click from code, as the driver's `press` makes it (no blocker stops it), in a frame.
    void Click(const std::string& name) {
        InFrame([this, name] {
            for (platform::Button* b : platform::UiQuery::VisibleInteractableButtons(*world))
                if (b->gameObject().name() == name) b->Click();
        });
    }
    // What the ad controller raises when a video ends.
    void FinishVideo(bool watched) {
        if (watched) hub().RewardedCompleted.Raise();
        hub().RewardedDismissed.Raise(watched);
    }

    // --- the scene's parts ---
    core::EventManager& hub() { return core::EventManager::Instance(); }
    upgrades::UpgradeEventManager& sceneHub() { return *upgrades::UpgradeEventManager::Instance(); }
    upgrades::UpgradeController& controller() { return *world->FindObjectOfType<upgrades::UpgradeController>(true); }
    upgrades::UpgradableRoomController& rooms() { return *world->FindObjectOfType<upgrades::UpgradableRoomController>(true); }
    upgrades::UpgradeUIController& ui() { return *world->FindObjectOfType<upgrades::UpgradeUIController>(true); }
    upgrades::UpgradableRoom& room(int index) { return *rooms().rooms()[static_cast<std::size_t>(index)].Get(); }
    int currentRoomIndex() {
        for (std::size_t i = 0; i < rooms().rooms().size(); ++i)
            if (rooms().rooms()[i].Get() == rooms().currentRoom()) return static_cast<int>(i);
        return -1;
    }
    int currency() const { return core::DataController::Instance()->Currency(); }
    static int Stored(const char* key, int fallback = -1) { return PlayerPrefs::GetInt(key, fallback); }

    platform::PreferenceStore store;
    platform::ScriptedTouchSource touches;
    std::unique_ptr<platform::World> world;
    std::unique_ptr<core::EventRecorder> recorder;

private:
    platform::Ref<FrameActions> _actions;
};

}  // namespace upgradetest
