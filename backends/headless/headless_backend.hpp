#pragma once
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

namespace platform {

// Runs a world without a window: every frame is exactly FRAME_SECONDS of real time, the wall
// clock advances by as much, touches come from a scripted source: the same inputs give the
// same run.
class HeadlessBackend {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit HeadlessBackend(World& world);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void Step();
    void Step(int frames);
    // Frames needed for `seconds` of real time (at least one for any positive time).
    static int FramesFor(double seconds);

    ScriptedTouchSource& touches() { return _touches; }
    World& world() { return _world; }

private:
    World& _world;
    ScriptedTouchSource _touches;
};

}  // namespace platform
