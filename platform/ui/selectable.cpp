/*
 * Works out a control's state, tint and target graphic on demand from its flags, its groups and a
 * count of held presses, so none of these is cached. Pointer calls change the count first and then
 * run the subclass hooks.
 */
#include "platform/ui/selectable.hpp"

#include "platform/ui/canvas_group.hpp"

namespace platform {

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && !destroyPending() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::state() const {
    // Disabled wins over pressed, so a control turned off under a finger takes its disabled tint
    // at once.
    if (!IsInteractable()) return State::Disabled;
    return _pressCount > 0 ? State::Pressed : State::Normal;
}

void Selectable::SetColors(Color normal, Color pressed, Color disabled) {
    _normalColor = normal;
    _pressedColor = pressed;
    _disabledColor = disabled;
}

Color Selectable::CurrentTint() const {
    switch (state()) {
        case State::Pressed: return _pressedColor;
        case State::Disabled: return _disabledColor;
        case State::Normal: break;
    }
    return _normalColor;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = _targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::PointerDown(const PointerEvent& e) {
    // A count, not a flag: with two fingers down it is 2, and one release leaves 1, still Pressed.
    ++_pressCount;
    OnPointerDown(e);
}

void Selectable::PointerDrag(const PointerEvent& e) { OnDrag(e); }

void Selectable::PointerUp(const PointerEvent& e, bool click) {
    if (_pressCount > 0) --_pressCount;
    OnPointerUp(e);
    // Asked again here because the control, or OnPointerUp itself, may have turned it off since
    // the press.
    if (click && IsInteractable()) OnPointerClick(e);
}

}  // namespace platform
