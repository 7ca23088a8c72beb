// Frames of the PatternDrawing scene at its busiest, at 1/60 s, with the UI's touch dispatch:
//  - drawing: a finger sweeping between two dots, so that every frame casts a ray through the
//    whole interface and stretches the bar, and every sixth joins or steps back a dot;
//  - the inbox: a finger dragging a row back and forth across the archive threshold while the
//    flash, the badge pop and the thumbs-down of a wrong swipe replay every half second.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/pattern/pattern_controller.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_scene.hpp"
#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "minigames/puzzle/pattern/pattern_item.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int SWEEP_FRAMES = 6;   // dot to dot
constexpr int DRAG_FRAMES = 20;   // one way across the row
constexpr int REPLAY_FRAMES = 30; // a wrong swipe's feedback, again

// A device that vibrates without keeping a record, as a phone's does.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct Phone {
    World world;
    ScriptedTouchSource fingers;
    std::uint64_t frame = 0;

    Phone() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt(puzzle::PatternController::KEY_PATTERN_INDEX, -1);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.System<UiEventSystem>();
        world.CreateObject("InputController").AddComponent<core::InputController>();
        puzzle::BuildPatternDrawingScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        world.Step(FRAME);
    }
    ~Phone() {
        Edges::SetHaptics(nullptr);
        Log::SetEcho(true);
    }

    Vec2 Dot(int row, int col) const {
        for (GameObject* g : world.FindAll("Dot", false))
            if (auto* d = g->GetComponent<puzzle::PatternItem>(); d && d->row == row && d->col == col)
                return d->rect().ScreenCenter();
        return {0, 0};
    }
    void Glide(Vec2 from, Vec2 to, int steps) {
        for (int s = 1; s <= steps; ++s) {
            fingers.Move(0, from + (to - from) * (static_cast<float>(s) / steps));
            world.Step(FRAME);
        }
    }
};

// Drawing: down on the start dot, then to and fro between it and its neighbour.
struct Drawing : Phone {
    Vec2 a, b;
    Drawing() : a(Dot(0, 0)), b(Dot(0, 1)) {
        fingers.Down(0, a);
        world.Step(FRAME);
    }
    void Frame() {
        const int phase = static_cast<int>(frame++ % (2 * SWEEP_FRAMES));
        const float t = static_cast<float>(phase < SWEEP_FRAMES ? phase + 1 : 2 * SWEEP_FRAMES - phase - 1) / SWEEP_FRAMES;
        fingers.Move(0, a + (b - a) * t);
        world.Step(FRAME);
    }
};

// The inbox: unlocked, a row held and dragged across the threshold and back, never let go.
struct Inbox : Phone {
    Vec2 left, right;
    Inbox() {
        const int way[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
        Vec2 at = Dot(0, 0);
        fingers.Down(0, at);
        world.Step(FRAME);
        for (std::size_t i = 1; i < std::size(way); ++i) {
            const Vec2 next = Dot(way[i][0], way[i][1]);
            Glide(at, next, 6);
            at = next;
        }
        fingers.Up(0, at);
        for (int i = 0; i < 60; ++i) world.Step(FRAME);
        const float y = RectTransform::Of(*world.FindAll("Email", false)[2]).ScreenCenter().y;
        left = {300, y};
        right = {900, y};
        fingers.Down(0, left);
        world.Step(FRAME);
    }
    void Frame() {
        const int phase = static_cast<int>(frame++ % (2 * DRAG_FRAMES));
        const float t = static_cast<float>(phase < DRAG_FRAMES ? phase + 1 : 2 * DRAG_FRAMES - phase - 1) / DRAG_FRAMES;
        fingers.Move(0, left + (right - left) * t);
        if (frame % REPLAY_FRAMES == 0) puzzle::PatternEventManager::Instance()->EmailDone.Raise(false);
        world.Step(FRAME);
    }
};

template <class Scene>
double AllocationsPerFrame(Scene& scene) {
    constexpr int FRAMES = 600;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < FRAMES; ++i) scene.Frame();
    return static_cast<double>(AllocationCount() - before) / FRAMES;
}

template <class Scene>
void RunFrames(benchmark::State& state, Scene& scene) {
    // Warm: every bar taken once, lists and the cast at their working size.
    for (int i = 0; i < 240; ++i) scene.Frame();
    state.counters["allocs_per_frame"] = AllocationsPerFrame(scene);
    for (auto _ : state) scene.Frame();
    state.counters["objects"] = static_cast<double>(scene.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(scene.world.template System<TweenSystem>().ActiveCount());
}

void BM_PatternDrawingFrameStroke(benchmark::State& state) {
    Drawing scene;
    RunFrames(state, scene);
}
BENCHMARK(BM_PatternDrawingFrameStroke)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Allocations on the frames of a row sliding away after a correct swipe (the frame that frees
// it aside): a fresh scene, its first email swiped the right way.
double AllocationsPerSlideOutFrame() {
    Inbox scene;
    scene.fingers.Up(0, scene.left);
    scene.world.Step(FRAME);
    for (int i = 0; i < 60; ++i) scene.world.Step(FRAME);
    GameObject* row = scene.world.FindAll("Email", false).front();
    const bool phishing = row->transform().Find("slidingEmail/profileImage")->gameObject().GetComponent<Image>()->sprite() == "skull";
    const float y = RectTransform::Of(*row).ScreenCenter().y;
    const Vec2 from{phishing ? 780.0f : 300.0f, y};
    scene.fingers.Down(0, from);
    scene.world.Step(FRAME);
    scene.Glide(from, from + Vec2(phishing ? -560.0f : 560.0f, 0), 10);
    scene.fingers.Up(0, from + Vec2(phishing ? -560.0f : 560.0f, 0));
    scene.world.Step(FRAME);
    constexpr int FRAMES = 50;  // the row is freed after 60
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < FRAMES; ++i) scene.world.Step(FRAME);
    return static_cast<double>(AllocationCount() - before) / FRAMES;
}

void BM_PatternDrawingFrameInboxDrag(benchmark::State& state) {
    state.counters["allocs_per_slide_out_frame"] = AllocationsPerSlideOutFrame();
    Inbox scene;
    state.counters["emails"] = static_cast<double>(scene.world.FindAll("Email", false).size());
    RunFrames(state, scene);
}
BENCHMARK(BM_PatternDrawingFrameInboxDrag)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
