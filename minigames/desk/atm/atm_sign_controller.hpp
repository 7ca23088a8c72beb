#pragma once
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "minigames/desk/signature/hub_sign_controller.hpp"

namespace desk {

// Opens the signature pad over the check the customer hands over, and puts the signature on it.
class ATMSignController final
    : public HubSignController<ATMEventManager, &ATMEventManager::ShowCheckAnimationCompleted> {};

}  // namespace desk
