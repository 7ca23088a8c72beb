#pragma once
#include <vector>

#include "platform/input/touch.hpp"
#include "platform/object/world.hpp"

namespace platform {

// Polls the installed touch source once per frame, first thing in the frame.
class InputSystem final : public WorldSystem {
public:
    int Order() const override { return -100; }
    void OnPhase(FramePhase phase, World& world) override;

    void SetSource(TouchSource* source) { _source = source; }
    TouchSource* source() const { return _source; }
    const std::vector<Touch>& touches() const { return _touches; }

private:
    TouchSource* _source = nullptr;
    std::vector<Touch> _touches;
};

// Game-facing view of this frame's touches (Input::touchCount(), Input::GetTouch(i)).
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
};

// A touch source fed by code: the script driver and tests press, move and lift fingers.
// A finger left down reports Stationary on later frames.
class ScriptedTouchSource final : public TouchSource {
public:
    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger, Vec2 position);
    void Cancel(int finger);
    bool IsDown(int finger) const;
    void Poll(std::vector<Touch>& out) override;

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 lastReported;
        TouchPhase pending;  // phase to report on the next poll
        bool down;
    };
    Finger* FindFinger(int id);
    std::vector<Finger> _fingers;
    std::vector<Touch> _queued;  // phases that must not be merged (a down and up on one frame)
};

}  // namespace platform
