#include "platform/ui/button.hpp"

namespace platform {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

}  // namespace platform
