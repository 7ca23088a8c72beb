#include "backends/headless/headless_backend.hpp"

#include <cmath>

#include "platform/clock/wall_clock.hpp"

namespace platform {

HeadlessBackend::HeadlessBackend(World& world) : _world(world) {
    _world.System<InputSystem>().SetSource(&_touches);
}

HeadlessBackend::~HeadlessBackend() {
    if (auto* input = _world.FindSystem<InputSystem>(); input && input->source() == &_touches)
        input->SetSource(nullptr);
}

void HeadlessBackend::Step() {
    // The wall clock moves with the frames, so a replay sees the same times.
    WallClock::Advance(FRAME_SECONDS);
    _world.Step(FRAME_SECONDS);
}

void HeadlessBackend::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

int HeadlessBackend::FramesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    // The small allowance keeps 0.5 s at 30 frames despite rounding in the division.
    return static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 1e-6));
}

}  // namespace platform
