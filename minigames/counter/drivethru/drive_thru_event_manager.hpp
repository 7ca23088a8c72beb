#pragma once
#include "minigames/desk/signature/sign_hub.hpp"
#include "platform/event/event.hpp"

namespace desk {
class Document;
}

namespace counter {

class DriveThruCustomer;

// The Drive-thru scene's hub. When it wakes it becomes the current Instance, replacing the
// previous scene's, and the signing canvas's current hub (whose SignCompleted it raises when
// a signature is finished); its listeners die with it.
class DriveThruEventManager final : public desk::SignSceneHub<DriveThruEventManager> {
public:
    platform::Event<DriveThruCustomer&> CustomerReachedToCounter;
    platform::Event<> CustomerSpawned;
    platform::Event<> CustomerReachedExit;
    // The tube has reached the car with the money.
    platform::Event<> CustomerServed;
    // The drawer's amount is complete.
    platform::Event<> CashierTaskCompleted;
    platform::Event<> AllCustomersServed;
    // The check is in front of the player, ready to be signed.
    platform::Event<desk::Document&> ShowCheckAnimationCompleted;
    platform::Event<int> MoneyPlacedToTube;  // face value
};

}  // namespace counter
