#pragma once
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/desk/signature/hub_sign_controller.hpp"

namespace counter {

// The Drive-thru's signature pad: it opens when the car's check is in front of the player and
// puts the signature on the check when it is done.
class DriveThruSignController final
    : public desk::HubSignController<DriveThruEventManager, &DriveThruEventManager::ShowCheckAnimationCompleted> {};

}  // namespace counter
