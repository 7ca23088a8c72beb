/*
 * Holds an on/off state and keeps the check graphic's enabled flag in step with it.
 */
#include "platform/ui/toggle.hpp"

namespace platform {

void Toggle::SetIsOn(bool on) {
    // Without this return, a listener that sets the same value again would raise the event
    // endlessly.
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    onValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowGraphic();
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!_isOn);
    return true;
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

}  // namespace platform
