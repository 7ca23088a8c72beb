#pragma once
// The Coin sort scene in a world of its own, with the input controller it listens to, a
// scripted finger, a stand-in main UI that records hints and a log of the global hub.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/main_ui.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/puzzle/coinsort/bowl_controller.hpp"
#include "minigames/puzzle/coinsort/bowl_slot.hpp"
#include "minigames/puzzle/coinsort/coin_sort_controller.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/coin_sort_ui_controller.hpp"
#include "minigames/puzzle/coinsort/coinsort_scene.hpp"
#include "minigames/puzzle/coinsort/collectible_object.hpp"
#include "minigames/puzzle/coinsort/tube_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace coinsorttest {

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

class CoinSortTest : public ::testing::Test {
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
        platform::Random::Seed(31);
        world.System<platform::InputSystem>().SetSource(&fingers);
        world.System<platform::UiEventSystem>();
        platform::GameObject& persistent = world.CreateObject("Persistent");
        input = &persistent.AddComponent<core::InputController>();
        mainUi = &persistent.AddComponent<HintRecorder>();
        Frame();
    }

    // The scene as it is loaded with bowl template `bowl` (the stored index is the one before).
    void Build(int bowl = 0, int difficultyIndex = 0) {
        platform::PlayerPrefs::SetInt(puzzle::CoinSortController::KEY_LAST_BOWL_INDEX, bowl - 1);
        core::DifficultyController::Instance().SetIndex(difficultyIndex);
        puzzle::BuildCoinSortScene(world);
        Frame();
    }
    void Start() { core::EventManager::Instance().StartButtonPressed.Raise(); }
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

    puzzle::CoinSortEventManager& hub() { return *puzzle::CoinSortEventManager::Instance(); }
    puzzle::CoinSortController& controller() { return *world.FindObjectOfType<puzzle::CoinSortController>(); }
    puzzle::BowlController& bowl() { return *controller().bowl(); }
    puzzle::TubeController& tube() { return *world.FindObjectOfType<puzzle::TubeController>(); }
    puzzle::CoinSortUIController& ui() { return *world.FindObjectOfType<puzzle::CoinSortUIController>(); }
    std::vector<puzzle::CollectibleObject*> Coins() { return world.FindObjectsOfType<puzzle::CollectibleObject>(); }
    int Count(const std::string& name) { return static_cast<int>(events.Count(name)); }
    std::string PercentText(const char* name) {
        const platform::GameObject* g = world.Find(name);
        return g ? g->GetComponent<platform::Visual>()->label() : std::string("(none)");
    }
    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    platform::Vec2 ButtonPoint(const char* name) {
        return world.Find(name)->GetComponent<platform::RectTransform>()->ScreenCenter();
    }
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    puzzle::BowlSlot* SlotOfKind(puzzle::CollectibleType kind) {
        for (auto& slot : bowl().slots)
            if (slot->type == kind) return slot.Get();
        return nullptr;
    }
    // The slot whose sector holds a point of the bowl, by the angle round its centre.
    puzzle::BowlSlot* SlotAt(const platform::Vec3& p) {
        const float yaw = std::atan2(p.x, p.z) * platform::kRad2Deg;
        for (auto& slot : bowl().slots) {
            const platform::Vec3 f = slot->transform().forward();
            const float gap = std::fabs(platform::DeltaAngle(yaw, std::atan2(f.x, f.z) * platform::kRad2Deg));
            if (gap <= bowl().slotAngle() / 2) return slot.Get();
        }
        return nullptr;
    }
    // A point over a slot's floor: `radius` out from the bowl's centre, `turn` degrees off its middle.
    platform::Vec3 InSlot(const puzzle::BowlSlot& slot, float radius, float turn = 0, float height = 0.2f) {
        const platform::Vec3 d = platform::AngleAxis(turn, {0, 1, 0}) * slot.transform().forward();
        return d * radius + platform::Vec3(0, height, 0);
    }
    // Puts a loose coin somewhere lying flat, at rest.
    void Place(puzzle::CollectibleObject& coin, const platform::Vec3& at) {
        coin.transform().SetPosition(at);
        coin.transform().SetEulerAngles({90, 0, 0});
        coin.body()->SetVelocity({0, 0, 0});
        coin.body()->SetAngularVelocity({0, 0, 0});
    }
    std::vector<puzzle::CollectibleObject*> CoinsOf(puzzle::CollectibleType kind) {
        std::vector<puzzle::CollectibleObject*> out;
        for (auto* c : Coins())
            if (c->type == kind) out.push_back(c);
        return out;
    }
    void Select(puzzle::CollectibleType kind) { ui().ButtonOf(kind)->Click(); }
    std::vector<std::string> Complaints() {
        std::vector<std::string> out;
        for (const auto& line : platform::Log::Lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }
};

}  // namespace coinsorttest
