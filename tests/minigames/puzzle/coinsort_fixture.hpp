#pragma once
// The Coin sort scene in a world of its own, on the shared scene fixture, with the interface's
// event system and the scene's helpers.
#include <cmath>
#include <string>
#include <vector>

#include "minigames/puzzle/coinsort/bowl_controller.hpp"
#include "minigames/puzzle/coinsort/bowl_slot.hpp"
#include "minigames/puzzle/coinsort/coin_sort_controller.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/coin_sort_ui_controller.hpp"
#include "minigames/puzzle/coinsort/coinsort_scene.hpp"
#include "minigames/puzzle/coinsort/collectible_object.hpp"
#include "minigames/puzzle/coinsort/tube_controller.hpp"
#include "minigames/scene_fixture.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace coinsorttest {

using scenetest::FRAME;
using scenetest::HintRecorder;

class CoinSortTest : public scenetest::SceneTest<> {
protected:
    CoinSortTest() : SceneTest(31) {}

    void AddSystems() override { world.System<platform::UiEventSystem>(); }

    // The scene as it is loaded with bowl template `bowl` (the stored index is the one before).
    void Build(int bowl = 0, int difficultyIndex = 0) {
        platform::PlayerPrefs::SetInt(puzzle::CoinSortController::KEY_LAST_BOWL_INDEX, bowl - 1);
        BuildScene(puzzle::BuildCoinSortScene, difficultyIndex);
    }

    puzzle::CoinSortEventManager& hub() { return *puzzle::CoinSortEventManager::Instance(); }
    puzzle::CoinSortController& controller() { return *world.FindObjectOfType<puzzle::CoinSortController>(); }
    puzzle::BowlController& bowl() { return *controller().bowl(); }
    puzzle::TubeController& tube() { return *world.FindObjectOfType<puzzle::TubeController>(); }
    puzzle::CoinSortUIController& ui() { return *world.FindObjectOfType<puzzle::CoinSortUIController>(); }
    std::vector<puzzle::CollectibleObject*> Coins() { return world.FindObjectsOfType<puzzle::CollectibleObject>(); }
    std::string PercentText(const char* name) {
        const platform::GameObject* g = world.Find(name);
        return g ? g->GetComponent<platform::Visual>()->label() : std::string("(none)");
    }
    platform::Vec2 ButtonPoint(const char* name) {
        return world.Find(name)->GetComponent<platform::RectTransform>()->ScreenCenter();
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
};

}  // namespace coinsorttest
