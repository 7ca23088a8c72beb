#include "platform/input/input.hpp"

#include <algorithm>

namespace platform {

void InputSystem::OnPhase(FramePhase phase, World&) {
    if (phase != FramePhase::Input) return;
    _touches.clear();
    if (_source) _source->Poll(_touches);
}

int Input::touchCount() {
    auto* s = World::Get().FindSystem<InputSystem>();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    auto* s = World::Get().FindSystem<InputSystem>();
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return Touch{};
    return s->touches()[index];
}

const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    auto* s = World::Get().FindSystem<InputSystem>();
    return s ? s->touches() : none;
}

ScriptedTouchSource::Finger* ScriptedTouchSource::FindFinger(int id) {
    for (auto& f : _fingers)
        if (f.id == id) return &f;
    return nullptr;
}

bool ScriptedTouchSource::IsDown(int finger) const {
    for (auto& f : _fingers)
        if (f.id == finger) return f.down;
    return false;
}

void ScriptedTouchSource::Down(int finger, Vec2 position) {
    if (Finger* f = FindFinger(finger)) {
        if (f->down) return;  // already down: a second down means nothing
        f->down = true;
        f->position = f->lastReported = position;
        f->pending = TouchPhase::Began;
        return;
    }
    _fingers.push_back({finger, position, position, TouchPhase::Began, true});
}

void ScriptedTouchSource::Move(int finger, Vec2 position) {
    Finger* f = FindFinger(finger);
    if (!f || !f->down) return;
    f->position = position;
    if (f->pending != TouchPhase::Began) f->pending = TouchPhase::Moved;
}

void ScriptedTouchSource::Up(int finger, Vec2 position) {
    Finger* f = FindFinger(finger);
    if (!f || !f->down) return;
    f->position = position;
    if (f->pending == TouchPhase::Began) {
        // Down and up before a poll: report the began now and the end on the next frame.
        _queued.push_back({finger, TouchPhase::Began, f->lastReported, {0, 0}});
    }
    f->pending = TouchPhase::Ended;
}

void ScriptedTouchSource::Cancel(int finger) {
    Finger* f = FindFinger(finger);
    if (f && f->down) f->pending = TouchPhase::Canceled;
}

void ScriptedTouchSource::Poll(std::vector<Touch>& out) {
    if (!_queued.empty()) {
        for (auto& t : _queued) out.push_back(t);
        // Fingers in the queue report their end next frame.
        for (auto& t : _queued)
            if (Finger* f = FindFinger(t.fingerId)) f->lastReported = t.position;
        _queued.clear();
        for (auto& f : _fingers)
            if (f.down && f.pending != TouchPhase::Ended && f.pending != TouchPhase::Canceled) {
                bool queuedNow = false;
                for (auto& t : out) queuedNow |= t.fingerId == f.id;
                if (!queuedNow) {
                    out.push_back({f.id, f.pending, f.position, f.position - f.lastReported});
                    f.lastReported = f.position;
                    f.pending = TouchPhase::Stationary;
                }
            }
        return;
    }
    for (auto& f : _fingers) {
        if (!f.down) continue;
        out.push_back({f.id, f.pending, f.position, f.position - f.lastReported});
        f.lastReported = f.position;
        if (f.pending == TouchPhase::Ended || f.pending == TouchPhase::Canceled) {
            f.down = false;
        } else {
            f.pending = TouchPhase::Stationary;
        }
    }
    std::erase_if(_fingers, [](const Finger& f) { return !f.down; });
}

}  // namespace platform
