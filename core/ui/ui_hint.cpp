/*
 * Enabling the panel subscribes it to the input controller's touches; with no controller, no touch
 * will hide it.
 */
#include "core/ui/ui_hint.hpp"

#include "core/input/input_controller.hpp"
#include "platform/object/game_object.hpp"

namespace core {

void UIHint::OnEnable() {
    InputController* input = InputController::Instance();
    if (!input) return;
    _touch = input->Touch.Add([this](platform::Vec2) {
        _touch.Reset();
        gameObject().SetActive(false);
    });
}

}  // namespace core
