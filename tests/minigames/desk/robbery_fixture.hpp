#pragma once
// The Robbery scene on the shared scene fixture, with the robber's gaze held where a test
// wants it and a finger that taps the desk's alarm buttons.
#include <cmath>
#include <string>
#include <vector>

#include "minigames/counter/counter_scene_fixture.hpp"
#include "minigames/desk/robbery/robber_controller.hpp"
#include "minigames/desk/robbery/robbery_button.hpp"
#include "minigames/desk/robbery/robbery_cashier_controller.hpp"
#include "minigames/desk/robbery/robbery_controller.hpp"
#include "minigames/desk/robbery/robbery_customer.hpp"
#include "minigames/desk/robbery/robbery_customer_controller.hpp"
#include "minigames/desk/robbery/robbery_desk_controller.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "minigames/desk/robbery/robbery_player.hpp"
#include "minigames/desk/robbery/robbery_police_controller.hpp"
#include "minigames/desk/robbery/robbery_scene.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/render/visual.hpp"

namespace robberytest {

using countertest::FRAME;

class RobberyTest : public countertest::CounterSceneTest {
protected:
    RobberyTest() : CounterSceneTest(61) {}

    void SetUp() override {
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }

    void Build(int difficultyIndex = 0) { BuildScene(desk::BuildRobberyScene, difficultyIndex); }
    void BuildAndStart(int difficultyIndex = 0) {
        Build(difficultyIndex);
        Start();
        Frame();
    }

    desk::RobberyController& controller() { return *world.FindObjectOfType<desk::RobberyController>(); }
    desk::RobberyDeskController& deskController() { return *world.FindObjectOfType<desk::RobberyDeskController>(); }
    desk::RobberyCashierController& cashier() { return *world.FindObjectOfType<desk::RobberyCashierController>(); }
    desk::RobberController& robber() { return *world.FindObjectOfType<desk::RobberController>(true); }
    desk::RobberyPoliceController& cop() { return *world.FindObjectOfType<desk::RobberyPoliceController>(); }
    desk::RobberyCustomerController& crowd() { return *world.FindObjectOfType<desk::RobberyCustomerController>(); }
    desk::RobberyEventManager& robberyHub() { return *desk::RobberyEventManager::Instance(); }
    platform::Animator& robberAnimator() { return *robber().gameObject().transform().Find("Model")->gameObject().GetComponent<platform::Animator>(); }

    std::vector<desk::RobberyButton*> Buttons() { return world.FindObjectsOfType<desk::RobberyButton>(true); }
    // The raised button, or null.
    desk::RobberyButton* Raised() {
        for (desk::RobberyButton* b : Buttons())
            if (b->active()) return b;
        return nullptr;
    }
    platform::Visual& Cap(desk::RobberyButton& b) {
        return *b.gameObject().transform().Find("ButtonCap")->gameObject().GetComponent<platform::Visual>();
    }
    // A desk of only the first `count` buttons, as if the scene had been built with fewer.
    void KeepButtons(int count) {
        std::vector<platform::Ref<desk::RobberyButton>> kept;
        for (desk::RobberyButton* b : Buttons())
            if (static_cast<int>(kept.size()) < count) kept.push_back(b);
        deskController().SetButtons(std::move(kept));
    }

    // The gaze held still, its spot on the desk at world x (its sweep switched off).
    void LookAtDeskX(float x) {
        platform::GameObject* gaze = world.Find("LineOfSight");
        gaze->GetComponent<platform::Animator>()->SetEnabled(false);
        const float reach = gaze->transform().Find("GazeSpot")->localPosition().z;
        // The robber faces the cashier, so his gaze turning to his left goes to the cashier's right.
        const float yaw = std::asin(std::clamp(-x / reach, -1.0f, 1.0f)) * platform::kRad2Deg;
        gaze->transform().SetLocalEulerAngles({0, yaw, 0});
    }
    float WorldX(desk::RobberyButton& b) { return b.transform().position().x; }
    static constexpr float AWAY = 9;  // a desk x the gaze can rest on, clear of every button
    // The gaze passes over the button and leaves it: it can be pressed now.
    void SweepOver(desk::RobberyButton& b) {
        LookAtDeskX(WorldX(b));
        Frame();
        LookAtDeskX(WorldX(b) > 0 ? -AWAY : AWAY);
        Frame();
    }

    platform::Vec2 ScreenPoint(const platform::Vec3& p) {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    void Tap(desk::RobberyButton& b) { Tap(ScreenPoint(Cap(b).transform().position())); }
    // The raised button made pressable, tapped, and its press played out to the next button.
    void PressRaised() {
        desk::RobberyButton* b = Raised();
        ASSERT_NE(b, nullptr);
        SweepOver(*b);
        int pressed = 0;
        platform::Subscription s = robberyHub().ButtonPressed.Add([&] { ++pressed; });
        Tap(*b);
        ASSERT_TRUE(RunUntil([&] { return pressed > 0; }, 2));
    }

    std::vector<platform::HapticPreset> Haptics() {
        std::vector<platform::HapticPreset> out;
        for (const auto& r : platform::Edges::recordingHaptics()->records()) out.push_back(r.preset);
        return out;
    }
};

// Every state the robber's animator enters, in order, from the moment it is made.
class StateLog {
public:
    explicit StateLog(platform::Animator& animator)
        : _subscription(animator.stateEntered.Add([this](const std::string& s) { states.push_back(s); })) {}
    std::vector<std::string> states;
    int Count(const std::string& state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }
    // The states entered after the last entry into `state`.
    std::vector<std::string> After(const std::string& state) const {
        auto it = std::find(states.rbegin(), states.rend(), state);
        return it == states.rend() ? std::vector<std::string>{} : std::vector<std::string>(it.base(), states.end());
    }

private:
    platform::Subscription _subscription;
};

}  // namespace robberytest
