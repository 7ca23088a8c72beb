// One frame of a busy scene: 1,000 objects, 100 looping tweens, 20 routines, at 1/60 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.hpp"
#include "platform/object/world.hpp"
#include "platform/tween/tweens.hpp"

using namespace platform;

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Runner : Component {};

Routine EveryTenthSecond(int& ticks) {
    for (;;) {
        co_await Wait::Seconds(0.1);
        ++ticks;
    }
}

Routine EveryFrame(int& ticks) {
    for (;;) {
        co_await Wait::Frames(1);
        ++ticks;
    }
}

Routine Briefly(int& ticks) {
    co_await Wait::Frames(2);
    ++ticks;
}

struct BusyScene {
    World world;
    int ticks = 0;
    Color tint;

    BusyScene() {
        // 200 roots, each with two children that have one child each: 1,000 objects. Twenty
        // roots carry a routine each.
        int tweens = 0;
        int routines = 0;
        for (int r = 0; r < 200; ++r) {
            auto& root = world.CreateObject("root" + std::to_string(r));
            root.transform().SetLocalPosition({static_cast<float>(r), 0, 0});
            if (r % 10 == 0) {
                auto& runner = root.AddComponent<Runner>();
                runner.StartRoutine(routines++ % 2 ? EveryFrame(ticks) : EveryTenthSecond(ticks));
            }
            for (int c = 0; c < 2; ++c) {
                auto& child = world.CreateObject("child", root);
                child.transform().SetLocalPosition({0, 1, 0});
                auto& leaf = world.CreateObject("leaf", child);
                if (r % 4 == c && tweens < 100) {
                    Transform& t = leaf.transform();
                    switch (tweens % 5) {
                        case 0: LocalMoveY(t, 2, 0.8f).SetLoops(-1, LoopType::Yoyo); break;
                        case 1: Move(t, {0, 3, 0}, 1.2f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine); break;
                        case 2: LocalRotate(t, {0, 180, 0}, 1.0f).SetLoops(-1, LoopType::Restart); break;
                        case 3: Scale(t, 1.5f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
                        case 4:
                            To(leaf, [this] { return tint; }, [this](Color v) { tint = v; }, Color::Red(), 0.7f)
                                .SetLoops(-1, LoopType::Yoyo);
                            break;
                    }
                    ++tweens;
                }
            }
        }
    }
};

// Counted over a fixed run of warm frames outside the timed loop, so that the benchmark
// library's own bookkeeping is not counted.
template <class F>
double AllocationsPerCall(F&& f) {
    constexpr int CALLS = 600;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < CALLS; ++i) f();
    return static_cast<double>(AllocationCount() - before) / CALLS;
}

void BM_WorldFrame(benchmark::State& state) {
    BusyScene scene;
    for (int i = 0; i < 120; ++i) scene.world.Step(FRAME);  // warm: every tween and routine running
    state.counters["allocs_per_frame"] = AllocationsPerCall([&] { scene.world.Step(FRAME); });
    for (auto _ : state) scene.world.Step(FRAME);
    state.counters["objects"] = static_cast<double>(scene.world.ObjectCount());
    state.counters["tweens"] = static_cast<double>(scene.world.System<TweenSystem>().ActiveCount());
    state.counters["routines"] = static_cast<double>(scene.world.routines().Count());
    benchmark::DoNotOptimize(scene.ticks);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The tween step alone, to tell its share of the frame.
void BM_TweenStep(benchmark::State& state) {
    BusyScene scene;
    for (int i = 0; i < 120; ++i) scene.world.Step(FRAME);
    TweenSystem& tweens = scene.world.System<TweenSystem>();
    std::uint64_t frame = scene.world.time().frameCount;
    state.counters["allocs_per_step"] = AllocationsPerCall([&] { tweens.Step(FRAME, FRAME, ++frame); });
    for (auto _ : state) tweens.Step(FRAME, FRAME, ++frame);
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// A frame that starts a short tween and a short routine, as a scene does every time a button
// slides in or a person walks on, while those of the frames before end: once warm, the
// memory of the ended ones serves the new ones.
void BM_FrameStartingATweenAndARoutine(benchmark::State& state) {
    World world;
    GameObject& mover = world.CreateObject("mover");
    Runner& runner = mover.AddComponent<Runner>();
    int ticks = 0;
    auto frame = [&] {
        Move(mover.transform(), {1, 0, 0}, 0.05f).OnComplete([&ticks] { ++ticks; });
        runner.StartRoutine(Briefly(ticks));
        world.Step(FRAME);
    };
    for (int i = 0; i < 60; ++i) frame();
    state.counters["allocs_per_frame"] = AllocationsPerCall(frame);
    for (auto _ : state) frame();
    state.counters["tweens"] = static_cast<double>(world.System<TweenSystem>().ActiveCount());
    state.counters["routines"] = static_cast<double>(world.routines().Count());
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameStartingATweenAndARoutine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
