// Painting the signature pad: one stroke segment (the pen squares along it and the texture
// marked for drawing), and one whole stroke point from a screen position (finding the canvas
// under the finger first), at segment lengths a finger covers in a frame.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.hpp"
#include "minigames/desk/signature/drawable.hpp"
#include "minigames/desk/signature/signature_pad_parts.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/render/sprite.hpp"

using namespace platform;

namespace {

struct Pad {
    World world;
    desk::SignaturePadParts::Pad pad;

    Pad() {
        Log::SetEcho(false);
        pad = desk::SignaturePadParts::Build(world, {});
        pad.data.signArea->SetActive(true);
        world.Step(1.0 / 60);
    }
    ~Pad() { Log::SetEcho(true); }

    // The world point over a canvas pixel.
    Vec3 WorldOf(float px, float py) const {
        const Sprite& sprite = *pad.drawable->sprite();
        const Vec3 local((px - sprite.rect().width * 0.5f) / sprite.pixelsPerUnit(),
                         (py - sprite.rect().height * 0.5f) / sprite.pixelsPerUnit(), 0);
        return pad.drawable->transform().TransformPoint(local);
    }
    Vec2 ScreenOf(float px, float py) const { return Vec2(pad.camera->WorldToScreenPoint(WorldOf(px, py))); }
};

// Back and forth across the canvas: every call paints a segment of the given length.
void BM_PenBrushSegment(benchmark::State& state) {
    Pad pad;
    const float length = static_cast<float>(state.range(0));
    const Vec3 a = pad.WorldOf(200 - length * 0.5f, 80), b = pad.WorldOf(200 + length * 0.5f, 80);
    desk::Drawable& canvas = *pad.pad.drawable;
    canvas.PenBrush(a);
    bool toB = true;
    const std::uint64_t before = AllocationCount();
    std::int64_t calls = 0;
    for (auto _ : state) {
        canvas.PenBrush(toB ? b : a);
        toB = !toB;
        ++calls;
    }
    state.counters["allocs_per_segment"] = calls ? static_cast<double>(AllocationCount() - before) / calls : 0;
}
BENCHMARK(BM_PenBrushSegment)->ArgName("pixels")->Arg(1)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

// A finger's stroke point: its screen position turned into the canvas plane, the canvas
// found under it, then the segment painted.
void BM_SignStrokePoint(benchmark::State& state) {
    Pad pad;
    const float length = static_cast<float>(state.range(0));
    const Vec2 a = pad.ScreenOf(200 - length * 0.5f, 80), b = pad.ScreenOf(200 + length * 0.5f, 80);
    desk::Drawable& canvas = *pad.pad.drawable;
    canvas.Sign(a);
    bool toB = true;
    for (auto _ : state) {
        canvas.Sign(toB ? b : a);
        toB = !toB;
    }
}
BENCHMARK(BM_SignStrokePoint)->ArgName("pixels")->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
