/*
 * Switches touch input on during Init, if an input controller exists by then.
 */
#include "minigames/desk/signdocs/sign_controller.hpp"

#include "core/input/input_controller.hpp"

namespace desk {

void SignController::OnInit() {
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
}

}  // namespace desk
