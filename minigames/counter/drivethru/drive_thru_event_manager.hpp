#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {
class Document;
}

namespace counter {

class DriveThruCustomer;

// The Drive-thru scene's hub. When it wakes it becomes the current Instance, replacing the
// previous scene's; its listeners die with it.
class DriveThruEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no Drive-thru scene is loaded.
    static DriveThruEventManager* Instance() { return _instance.Get(); }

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
    // Raised by the signing canvas when a signature is finished.
    platform::Event<> SignCompleted;
    platform::Event<int> MoneyPlacedToTube;  // face value

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<DriveThruEventManager> _instance;
};

}  // namespace counter
