/*
 * Brings an ATM test to the page it needs the way a player would get there. The steps build on
 * each other: Build chooses the process and makes the scene, ToLogin starts it and swipes the
 * card, and ToProcess also types the PIN. The touch helpers run frames between the finger's
 * changes, so game time passes while they work. The lookups search the world at each call and use
 * the result unchecked, so a scene must be built before they are called.
 */
#pragma once
// The ATM scene on the shared scene fixture: the interface's event system, a finger that
// swipes, taps keys and signs, and the steps a task goes through.
#include <string>

#include "minigames/counter/counter_scene_fixture.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/atm/atm_controller.hpp"
#include "minigames/desk/atm/atm_customer_controller.hpp"
#include "minigames/desk/atm/atm_display_controller.hpp"
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "minigames/desk/atm/atm_keyboard_controller.hpp"
#include "minigames/desk/atm/atm_machine_controller.hpp"
#include "minigames/desk/atm/atm_scene.hpp"
#include "minigames/desk/atm/atm_sign_controller.hpp"
#include "minigames/desk/atm/atm_ui_controller.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/resources/pool.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace atmtest {

using countertest::FRAME;

class ATMTest : public countertest::CounterSceneTest {
protected:
    ATMTest() : CounterSceneTest(41) {}

    void SetUp() override {
        // Comes before the base set-up, so that the set-up already runs on fresh edges and Impacts
        // counts from there.
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }
    void AddSystems() override { world.System<platform::UiEventSystem>(); }

    // The scene as it is loaded, the next ATM task being `process`.
    void Build(desk::ATMProcessType process = desk::ATMProcessType::Withdraw, int difficultyIndex = 0) {
        // The customer takes the process after the stored one, so the one before it is stored.
        // Withdraw is 1 and stores 0; Check is 0 and stores -1, which leads back to 0. It must be
        // written before the customer draws its request.
        platform::PlayerPrefs::SetInt(desk::ATMCustomerController::KEY_PROCESS, static_cast<int>(process) - 1);
        BuildScene(desk::BuildATMScene, difficultyIndex);
    }
    // Built, started, the card swiped in and the customer turned to the machine.
    void ToLogin(desk::ATMProcessType process = desk::ATMProcessType::Withdraw) {
        Build(process);
        Start();
        Frame();
        SwipeUp();
        // The card and the customer's turn take a varying number of frames, so this waits for the
        // page and not for a fixed time. If it never comes, the ASSERT ends only this helper and
        // the calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return display().CurrentPage() == desk::ATMDisplayPage::Login; }, 10));
        Frame();
    }
    // Through the right PIN to the process's first page.
    void ToProcess(desk::ATMProcessType process) {
        ToLogin(process);
        Type(customer().PIN());
        // Lets the display move on from the login page before the test looks at it.
        Seconds(0.2);
    }

    desk::ATMCustomerController& customer() { return *world.FindObjectOfType<desk::ATMCustomerController>(); }
    desk::ATMMachineController& machine() { return *world.FindObjectOfType<desk::ATMMachineController>(); }
    desk::ATMDisplayController& display() { return *world.FindObjectOfType<desk::ATMDisplayController>(true); }
    desk::ATMKeyboardController& keyboard() { return *world.FindObjectOfType<desk::ATMKeyboardController>(); }
    desk::ATMUIController& ui() { return *world.FindObjectOfType<desk::ATMUIController>(); }
    desk::ATMSignController& sign() { return *world.FindObjectOfType<desk::ATMSignController>(); }
    desk::ATMController& controller() { return *world.FindObjectOfType<desk::ATMController>(); }
    desk::ATMEventManager& atmHub() { return *desk::ATMEventManager::Instance(); }

    // Projects the object's world position through the main camera and drops the depth, giving the
    // point a finger has to touch.
    platform::Vec2 ScreenOf(const char* name) {
        const platform::Vec3 p = platform::Camera::main()->WorldToScreenPoint(world.Find(name)->transform().position());
        return {p.x, p.y};
    }
    // Here step is the whole way, not the way per frame. It is covered in six equal moves: {0,
    // 400} goes from y 260 to y 660, about 67 a frame.
    void Swipe(platform::Vec2 step) {
        const platform::Vec2 from{540, 260};
        fingers.Down(0, from);
        Frame();
        for (int i = 1; i <= 6; ++i) {
            fingers.Move(0, from + step * (static_cast<float>(i) / 6));
            Frame();
        }
        fingers.Up(0, from + step);
        Frame();
    }
    void SwipeUp() { Swipe({0, 400}); }
    void Tap(platform::Vec2 at) {
        fingers.Down(0, at);
        // Down and up need a frame each, or the press would be over before a frame had seen it.
        Frame();
        fingers.Up(0, at);
        Frame();
    }
    // Keys are found by object name, "Key" and the legend, as in "Key7" or "KeyClear".
    void TapKey(const std::string& legend) { Tap(ScreenOf(("Key" + legend).c_str())); }
    // Each digit on its key, then Enter once it lights up.
    void TypeDigits(int number) {
        for (char c : std::to_string(number)) TapKey(std::string(1, c));
    }
    // Enter is tapped whether or not the entry is full or right, so wrong entries can be sent this
    // way too.
    void Type(int number) {
        TypeDigits(number);
        Seconds(0.1);
        TapKey("Enter");
    }
    // A stroke across the pad while it is up.
    void Sign() {
        const auto pad = desk::SignaturePadView::Find(world);
        // There is no pad to find unless the task has reached the signature, so call this only
        // then.
        ASSERT_TRUE(pad.has_value());
        const auto stroke = desk::SignaturePadView::Stroke(*pad, 12);
        fingers.Down(0, stroke.front());
        Frame();
        for (const platform::Vec2& p : stroke) {
            fingers.Move(0, p);
            Frame();
        }
        fingers.Up(0, stroke.back());
        Frame();
    }
    // Holds a finger down until at least `dollars` have gone in, then lifts it.
    void Feed(int dollars) {
        fingers.Down(0, {540, 260});
        Frame();
        // Also stops when the stack runs out or after 600 frames, so a test that needs the full
        // sum should check depositedAmount. The sum can end above the target, since bills go in
        // whole.
        for (int i = 0; i < 600 && customer().depositedAmount() < dollars && customer().billsInStack() > 0; ++i) Frame();
        fingers.Up(0, {540, 260});
        Frame();
    }

    platform::Text& ScreenText(const std::string& path) {
        return *world.FindPath("ATMCanvas/atmScreen/" + path)->GetComponent<platform::Text>();
    }
    // Paths start at the canvas here, but at atmScreen in ScreenText. An object that does not
    // exist counts as not shown, where ScreenText would dereference null.
    bool Shown(const std::string& path) {
        const platform::GameObject* g = world.FindPath("ATMCanvas/" + path);
        return g && g->activeInHierarchy();
    }
    // Joins the cells from index 0 upwards, so a half-typed PIN reads like "12__".
    std::string Cells(const std::string& page, const char* prefix, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += ScreenText(page + "/" + prefix + std::to_string(i)).text();
        return out;
    }
    std::string PinCells() { return Cells("pageLogin", "pinDigit", 4); }
    std::string WithdrawCells() { return Cells("pageWithdraw", "withdrawDigit", 3); }

    int Impacts(platform::HapticPreset preset) {
        int n = 0;
        for (const auto& r : platform::Edges::recordingHaptics()->records()) n += r.preset == preset;
        return n;
    }
    // Counts only the ten-dollar pool; bills of other values would not show up here.
    int BillsOut() {
        return static_cast<int>(
            platform::Pools::Get(counter::MoneyFactory::MoneyPath(counter::MoneyType::BillTen)).spawnedCount());
    }
};

}  // namespace atmtest
