/*
 * Gathers touches once per frame and serves them to game code through static accessors that look
 * the input system up in the current world. ScriptedTouchSource queues scripted finger actions as
 * contacts, and each Poll turns them into at most one touch per finger. Ended contacts leave the
 * queue at the end of the poll that reports their end.
 */
#include "platform/input/input.hpp"

#include <algorithm>

namespace platform {

void InputSystem::OnPhase(FramePhase phase, World&) {
    if (phase != FramePhase::Input) return;
    // Cleared even without a source, so removing it leaves no stale touches.
    _touches.clear();
    if (_source) _source->Poll(_touches);
}

int Input::touchCount() {
    auto* s = World::Get().FindSystem<InputSystem>();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    auto* s = World::Get().FindSystem<InputSystem>();
    // A bad index yields a default Touch, whose phase is Began, so callers should check touchCount
    // first.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return Touch{};
    return s->touches()[index];
}

const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    auto* s = World::Get().FindSystem<InputSystem>();
    return s ? s->touches() : none;
}

ScriptedTouchSource::Contact* ScriptedTouchSource::Live(int finger) {
    // At most one contact per finger is not ending, because Down refuses a second.
    for (auto& c : _contacts)
        if (c.id == finger && !c.ending) return &c;
    return nullptr;
}

const ScriptedTouchSource::Contact* ScriptedTouchSource::Live(int finger) const {
    for (auto& c : _contacts)
        if (c.id == finger && !c.ending) return &c;
    return nullptr;
}

bool ScriptedTouchSource::IsDown(int finger) const { return Live(finger) != nullptr; }

void ScriptedTouchSource::Down(int finger, Vec2 position) {
    if (Live(finger)) return;  // already down: a second down means nothing
    _contacts.push_back({finger, position, position, position});
}

void ScriptedTouchSource::Move(int finger, Vec2 position) {
    if (Contact* c = Live(finger)) c->position = position;
}

void ScriptedTouchSource::Up(int finger, Vec2 position) {
    Contact* c = Live(finger);
    if (!c) return;
    c->position = position;
    c->ending = true;
    c->endPhase = TouchPhase::Ended;
}

void ScriptedTouchSource::Cancel(int finger) {
    Contact* c = Live(finger);
    if (!c) return;
    c->ending = true;
    c->endPhase = TouchPhase::Canceled;
}

void ScriptedTouchSource::Poll(std::vector<Touch>& out) {
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        Contact& c = _contacts[i];
        // A finger's later contact waits until its earlier one has ended.
        bool waiting = false;
        // Down, Up, Down before a poll gives Began, then Ended, then the second contact's Began on
        // the third poll.
        for (std::size_t j = 0; j < i; ++j) waiting |= _contacts[j].id == c.id;
        if (waiting) continue;
        if (!c.began) {
            out.push_back({c.id, TouchPhase::Began, c.downPosition, {0, 0}});
            c.began = true;
            c.lastReported = c.downPosition;
            continue;
        }
        // Down at (10, 0) and Move to (30, 0) before the first poll report Began at (10, 0), then
        // Moved by (20, 0).
        TouchPhase phase = c.ending ? c.endPhase : (c.position != c.lastReported ? TouchPhase::Moved : TouchPhase::Stationary);
        out.push_back({c.id, phase, c.position, c.position - c.lastReported});
        c.lastReported = c.position;
        c.done = c.ending;
    }
    // Erasing after the loop keeps a finger's next contact waiting until the following poll.
    std::erase_if(_contacts, [](const Contact& c) { return c.done; });
}

}  // namespace platform
