// A frame of the Sign documents scene at its busiest: a finger dragging across the signature
// pad, every frame a pen stroke painted into the canvas, over a pile of documents of which
// the first two are signed, with the scene's camera, the pad's camera and the progress bar
// live, at 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/desk/signature/signature_pad_view.hpp"
#include "minigames/desk/signdocs/sign_docs_controller.hpp"
#include "minigames/desk/signdocs/sign_docs_scene.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tween_system.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int STROKE_POINTS = 240;

// A device that vibrates without keeping a record, as a phone's does: the pad plays a light
// impact for every movement.
class QuietHaptics final : public Haptics {
protected:
    void OnPreset(HapticPreset) override {}
    void OnConstant(float, float) override {}
};

struct SigningDesk {
    World world;
    ScriptedTouchSource fingers;
    desk::SignDocsController* controller = nullptr;
    std::vector<Vec2> stroke;
    std::size_t next = 0;

    SigningDesk() {
        Log::SetEcho(false);
        Random::Seed(12345);
        PlayerPrefs::Use(nullptr);
        Edges::SetHaptics(std::make_unique<QuietHaptics>());
        world.System<InputSystem>().SetSource(&fingers);
        world.CreateObject("InputController").AddComponent<core::InputController>();
        core::DifficultyController::Instance().SetIndex(core::DifficultyController::LAST_INDEX);
        desk::BuildSignDocsScene(world);
        world.Step(FRAME);
        core::EventManager::Instance().StartButtonPressed.Raise();
        controller = world.FindObjectOfType<desk::SignDocsController>();
        // Two documents signed as a player signs them; the third waits on the pad.
        while (controller->completedDocumentCount() < 2 || !desk::SignaturePadView::Find(world)) {
            if (auto pad = desk::SignaturePadView::Find(world); pad && !fingers.IsDown(0)) {
                const auto line = desk::SignaturePadView::Stroke(*pad, 20);
                fingers.Down(0, line.front());
                for (const Vec2& p : line) {
                    world.Step(FRAME);
                    fingers.Move(0, p);
                }
                world.Step(FRAME);
                fingers.Up(0, line.back());
            }
            world.Step(FRAME);
        }
        // The finger goes down on the third and keeps writing, back and forth, never lifted.
        const auto pad = desk::SignaturePadView::Find(world);
        const auto there = desk::SignaturePadView::Stroke(*pad, STROKE_POINTS);
        stroke = there;
        stroke.insert(stroke.end(), there.rbegin(), there.rend());
        fingers.Down(0, stroke.front());
        world.Step(FRAME);
    }
    ~SigningDesk() {
        Edges::Reset();
        Log::SetEcho(true);
    }

    void Step() {
        next = (next + 1) % stroke.size();
        fingers.Move(0, stroke[next]);
        world.Step(FRAME);
    }
};

void BM_SignDocsFrameSigningOverThePile(benchmark::State& state) {
    SigningDesk desk;
    // Warm: lists at their working size.
    for (int i = 0; i < 120; ++i) desk.Step();
    state.counters["signed"] = desk.controller->completedDocumentCount();
    constexpr int FRAMES = 600;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < FRAMES; ++i) desk.Step();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / FRAMES;
    for (auto _ : state) desk.Step();
    state.counters["still_open"] = desk::SignaturePadView::Find(desk.world) ? 1 : 0;
    state.counters["objects"] = static_cast<double>(desk.world.ObjectCount());
}
BENCHMARK(BM_SignDocsFrameSigningOverThePile)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
