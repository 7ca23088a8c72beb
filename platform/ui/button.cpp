/*
 * Raises a code-made click on the button's own event first, then on the shared one.
 */
#include "platform/ui/button.hpp"

namespace platform {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    AnyClicked().Raise();
    return true;
}

Event<>& Button::AnyClicked() {
    static Event<> clicked;
    return clicked;
}

}  // namespace platform
