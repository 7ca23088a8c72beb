/*
 * Gives the test world a loaded data record and an interface event system, then plays the login by
 * taps on the canvas and on the keypad. The stages build on one another: BuildAndAwaitLogin waits
 * for the button, and LogIn presses it and waits for the captcha. From there a test types with
 * TapKey or Type, or raises key events on the hub, and reads the result from the page texts and
 * the event log.
 */
#pragma once
// The LoginToAccount scene on the shared scene fixture, with the player's record (the deposit
// is real money), the interface's event system and a finger on the screen and the keypad.
#include <string>
#include <variant>
#include <vector>

#include "core/data/data_controller.hpp"
#include "minigames/counter/counter_scene_fixture.hpp"
#include "minigames/desk/login/login_computer_controller.hpp"
#include "minigames/desk/login/login_display_controller.hpp"
#include "minigames/desk/login/login_event_manager.hpp"
#include "minigames/desk/login/login_keyboard_controller.hpp"
#include "minigames/desk/login/login_scene.hpp"
#include "minigames/desk/login/login_to_account_controller.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace logintest {

using countertest::FRAME;

class LoginTest : public countertest::CounterSceneTest {
protected:
    LoginTest() : CounterSceneTest(7) {}

    void SetUp() override {
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }
    void AddSystems() override { world.System<platform::UiEventSystem>(); }
    void AddServices(platform::GameObject& persistent) override {
        // The persistent object owns the controller; data only points to it and is valid no longer
        // than that object.
        data = &persistent.AddComponent<core::DataController>();
        // Subscribed before loading, so an event raised during the load would already be heard.
        data->SubscribeEvents();
        data->LoadData();
        world.DontDestroyOnLoad(persistent);
    }

    void Build(int difficultyIndex = 0) { BuildScene(desk::BuildLoginScene, difficultyIndex); }
    // Built, started, and the login button up and pressable.
    void BuildAndAwaitLogin() {
        Build();
        Start();
        // A failed ASSERT leaves only the function it stands in, which must return void. A caller
        // such as LogIn carries on and meets its own check next.
        ASSERT_TRUE(RunUntil([this] { return LoginButton().IsInteractable(); }, 5));
    }
    // ... then logged in by the button, with the keypad up and the captcha shown.
    void LogIn() {
        BuildAndAwaitLogin();
        Tap(ScreenCenter("pageLogin/buttonLogin"));
        ASSERT_TRUE(AwaitCaptcha());
    }
    bool AwaitCaptcha() {
        // Waits for both, so that the caller can tap keys at once: a captcha may be there while
        // input is still off.
        return RunUntil([this] { return !computer().captcha().empty() && input->IsInputEnabled(); }, 5);
    }

    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    // Where a key's face is on screen ("1" ... "9", "Clear", "Enter").
    platform::Vec2 KeyPoint(const std::string& key) {
        // The keys are objects in the world and need the camera to find their pixel, whereas
        // ScreenCenter reads canvas elements straight from their rectangle.
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(Key(key).transform().position());
        return {s.x, s.y};
    }
    void TapKey(const std::string& key) { Tap(KeyPoint(key)); }
    void Type(const std::string& digits) {
        // One tap a character: "73" taps numPad7, then numPad3. Each character needs a key object
        // of that name.
        for (char c : digits) TapKey(std::string(1, c));
    }
    platform::GameObject& Key(const std::string& key) { return *world.Find("numPad" + key); }
    // Reaches the hub's listeners without a finger, whatever state the key or the input is in.
    void RaiseKey(desk::KeyPadType key) { hub().KeyPadButtonPressed.Raise(key); }

    desk::LoginEventManager& hub() { return *desk::LoginEventManager::Instance(); }
    desk::LoginDisplayController& display() { return *world.FindObjectOfType<desk::LoginDisplayController>(); }
    desk::LoginComputerController& computer() { return *world.FindObjectOfType<desk::LoginComputerController>(); }
    desk::LoginKeyboardController& keyboard() { return *world.FindObjectOfType<desk::LoginKeyboardController>(true); }

    platform::GameObject& Element(const std::string& path) { return *world.FindPath("LoginCanvas/ComputerScreen/" + path); }
    // An element on a hidden page counts as not shown, even if it is itself active.
    bool Shown(const std::string& path) { return Element(path).activeInHierarchy(); }
    platform::Vec2 ScreenCenter(const std::string& path) {
        return Element(path).GetComponent<platform::RectTransform>()->ScreenCenter();
    }
    std::string TextOf(const std::string& path) { return Element(path).GetComponent<platform::Text>()->text(); }
    platform::Button& LoginButton() { return *Element("pageLogin/buttonLogin").GetComponent<platform::Button>(); }
    std::string Input() { return TextOf("pageCaptcha/textCaptchaInput"); }
    std::string Balance() { return TextOf("pageAccount/textAccountBalance"); }

    // Counts over the whole recording, so a test interested in one step has to compare before and
    // after.
    int Haptics(platform::HapticPreset preset) {
        int n = 0;
        for (const auto& r : platform::Edges::recordingHaptics()->records()) n += r.preset == preset ? 1 : 0;
        return n;
    }
    // The payloads of every CurrencyEarned raised so far.
    std::vector<int> Earned() {
        std::vector<int> out;
        for (const auto& e : events.entries())
            if (e.name == "CurrencyEarned") out.push_back(std::get<int>(*e.payload));
        return out;
    }

    // Null until AddServices has run.
    core::DataController* data = nullptr;
};

}  // namespace logintest
