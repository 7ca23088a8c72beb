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
// Each finger reports one phase per poll: Began at the point it went down, then Moved or
// Stationary, then Ended or Canceled, so a down and an up between two polls still arrive
// as a Began and, on the next poll, an Ended. A finger left down is Stationary.
class ScriptedTouchSource final : public TouchSource {
public:
    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger, Vec2 position);
    void Cancel(int finger);
    bool IsDown(int finger) const;
    void Poll(std::vector<Touch>& out) override;

private:
    // One touch from down to up. A finger lifted and pressed again before a poll has two.
    struct Contact {
        int id;
        Vec2 downPosition;
        Vec2 position;
        Vec2 lastReported;
        bool began = false;  // its Began was reported
        bool ending = false;  // lifted or cancelled; its end is reported on the next poll
        bool done = false;    // its end was reported
        TouchPhase endPhase = TouchPhase::Ended;
    };
    Contact* Live(int finger);
    const Contact* Live(int finger) const;
    std::vector<Contact> _contacts;
};

}  // namespace platform
