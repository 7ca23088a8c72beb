// A frame of the LoginToAccount scene at its busiest: the account page counting the balance up
// by the $500 deposit with a tap on every step, the deposit line growing in and the older lines
// sliding down, the keypad just gone, at 1/60 s. The scene is played to that point through
// touches; each run of the count-up is measured from its second frame to its last.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/alloc_counter.hpp"
#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/login/login_computer_controller.hpp"
#include "minigames/desk/login/login_scene.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct LoginDesk {
    World world;
    ScriptedTouchSource fingers;
    Text* balance = nullptr;
    std::string before;

    LoginDesk() {
        world.System<InputSystem>().SetSource(&fingers);
        world.System<UiEventSystem>();
        GameObject& persistent = world.CreateObject("Persistent");
        persistent.AddComponent<core::InputController>();
        auto& data = persistent.AddComponent<core::DataController>();
        data.SubscribeEvents();
        data.LoadData();
        desk::BuildLoginScene(world);
        Step(1);
        core::EventManager::Instance().StartButtonPressed.Raise();
        auto* button = world.FindPath("LoginCanvas/ComputerScreen/pageLogin/buttonLogin")->GetComponent<Button>();
        for (int i = 0; i < 300 && !button->IsInteractable(); ++i) Step(1);
        Tap(button->rectTransform().ScreenCenter());
        auto* computer = world.FindObjectOfType<desk::LoginComputerController>();
        for (int i = 0; i < 120 && computer->captcha().empty(); ++i) Step(1);
        Step(2);
        for (char digit : computer->captcha()) TapKey(std::string(1, digit));
        TapKey("Enter");
        balance = world.FindPath("LoginCanvas/ComputerScreen/pageAccount/textAccountBalance")->GetComponent<Text>();
        for (int i = 0; i < 120 && !balance->gameObject().activeInHierarchy(); ++i) Step(1);
        // Up to the first step of the count.
        before = balance->text();
        for (int i = 0; i < 120 && balance->text() == before; ++i) Step(1);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(FRAME);
    }
    void Tap(Vec2 at) {
        fingers.Down(0, at);
        Step(1);
        fingers.Up(0, at);
        Step(1);
    }
    void TapKey(const std::string& key) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(world.Find("numPad" + key)->transform().position());
        Tap({s.x, s.y});
    }
    // The balance has left its first value and not yet reached the last.
    bool Counting() const { return balance->text() != std::to_string(std::stoi(before) + 500); }
};

struct Session {
    std::unique_ptr<LoginDesk> desk;

    Session() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        desk = std::make_unique<LoginDesk>();
    }
    ~Session() {
        desk.reset();
        Edges::SetHaptics(nullptr);
        Log::SetEcho(true);
    }
    void Restart() {
        desk.reset();
        desk = std::make_unique<LoginDesk>();
    }
};

void BM_LoginFrameDepositCountingUp(benchmark::State& state) {
    Session session;
    // Allocations over two whole count-ups, from their second frame to their last.
    std::uint64_t allocations = 0;
    int counted = 0;
    for (int run = 0; run < 2; ++run) {
        session.Restart();
        while (session.desk->Counting()) {
            const std::uint64_t before = AllocationCount();
            session.desk->world.Step(FRAME);
            allocations += AllocationCount() - before;
            ++counted;
        }
    }
    state.counters["allocs_per_frame"] = counted ? static_cast<double>(allocations) / counted : 0;
    state.counters["frames_per_count"] = counted / 2.0;
    session.Restart();
    double tweens = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (!session.desk->Counting()) {
            state.PauseTiming();
            session.Restart();
            state.ResumeTiming();
        }
        session.desk->world.Step(FRAME);
        tweens += static_cast<double>(session.desk->world.System<TweenSystem>().ActiveCount());
        ++frames;
    }
    state.counters["tweens"] = frames ? tweens / static_cast<double>(frames) : 0;
    state.counters["objects"] = static_cast<double>(session.desk->world.ObjectCount());
}
BENCHMARK(BM_LoginFrameDepositCountingUp)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
