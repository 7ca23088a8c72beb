/*
 * Follows each finger from press to release in a list that pairs it with the control it went down
 * on. Touches are handled once per frame in the input phase: a press finds its control by raycast,
 * moves go to that control wherever the finger is, and an end raycasts again to decide on a click.
 * Entries hold references that turn null when a control dies, so they are tested before use.
 */
#include "platform/ui/ui_event_system.hpp"

#include "platform/input/input.hpp"
#include "platform/ui/ui_raycaster.hpp"

namespace platform {

Selectable* UiEventSystem::ControlOf(GameObject& g) {
    // Only disabled controls are passed over. One that is enabled but not interactable is still
    // returned, so it takes the press instead of a control above it.
    for (Transform* t = &g.transform(); t; t = t->parent())
        for (Selectable* s : t->gameObject().GetComponents<Selectable>())
            if (s->enabled()) return s;
    return nullptr;
}

Selectable* UiEventSystem::HeldBy(int fingerId) const {
    for (const Pointer& p : _pointers)
        if (p.fingerId == fingerId) return p.target.Get();
    return nullptr;
}

void UiEventSystem::Release(std::size_t index, Vec2 position, bool click) {
    // Copied out and erased before the control is told, so a handler that calls HeldBy finds the
    // finger already free, and the data passed on does not depend on the list.
    Pointer p = _pointers[index];
    _pointers.erase(_pointers.begin() + static_cast<std::ptrdiff_t>(index));
    if (Selectable* s = p.target.Get()) s->PointerUp({p.fingerId, position, p.pressPosition}, click);
}

void UiEventSystem::OnPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::Input) return;
    auto* input = world.FindSystem<InputSystem>();
    if (!input) return;
    // A copy (kept as a member so a held finger costs no allocation): control handlers may
    // run anything, including code that polls input.
    _touches.assign(input->touches().begin(), input->touches().end());
    for (const Touch& t : _touches) {
        // The list's size stands for "not held": with fingers 3 and 5 stored, finger 5 gives 1 and
        // finger 7 gives 2.
        std::size_t index = _pointers.size();
        for (std::size_t i = 0; i < _pointers.size(); ++i)
            if (_pointers[i].fingerId == t.fingerId) index = i;
        bool held = index < _pointers.size();
        switch (t.phase) {
            case TouchPhase::Began: {
                if (held) Release(index, t.position, false);  // a missed end: never click
                Graphic* hit = UiRaycaster::Raycast(world, t.position);
                Selectable* control = hit ? ControlOf(hit->gameObject()) : nullptr;
                // Nothing is recorded for a refused press, so this finger's later moves and end
                // are ignored too, even if it slides onto a working control.
                if (!control || !control->IsInteractable()) break;
                // Recorded before PointerDown so that HeldBy already answers inside the handler.
                _pointers.push_back({t.fingerId, control, t.position});
                control->PointerDown({t.fingerId, t.position, t.position});
                break;
            }
            case TouchPhase::Moved:
                if (held)
                    if (Selectable* s = _pointers[index].target.Get())
                        s->PointerDrag({t.fingerId, t.position, _pointers[index].pressPosition});
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended: {
                if (!held) break;
                Graphic* hit = UiRaycaster::Raycast(world, t.position);
                // Compares controls, not graphics: going down on a button's label and up on its
                // background is still a click.
                bool over = hit && ControlOf(hit->gameObject()) == _pointers[index].target.Get();
                Release(index, t.position, over);
                break;
            }
            case TouchPhase::Canceled:
                if (held) Release(index, t.position, false);
                break;
        }
    }
    // Controls destroyed while held are simply forgotten.
    std::erase_if(_pointers, [](const Pointer& p) { return !p.target; });
}

}  // namespace platform
