#pragma once
#include "minigames/counter/kit/process_type.hpp"
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Transform;
}

namespace counter {

class Customer;
class WithdrawCustomer;
class DepositCustomer;
struct CustomerData;

// The scene hub of the counter scenes. One lives in each counter scene; when it wakes it
// becomes the current Instance, replacing the previous scene's, and its listeners die with it.
class BankEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no counter scene is loaded.
    static BankEventManager* Instance() { return _instance.Get(); }

    platform::Event<Customer&> CustomerReachedToCounter;
    platform::Event<CustomerData&> CustomerProcessStarted;
    platform::Event<bool> CustomerProcessCompleted;  // success
    platform::Event<bool> StampApplied;              // true = approved
    platform::Event<> CustomerReachedExit;
    platform::Event<bool> CustomerServed;  // success
    platform::Event<> AllCustomersHasBeenServed;
    platform::Event<> CustomerSpawned;
    platform::Event<> TutorialWrongDecision;
    platform::Event<WithdrawCustomer&> WithdrawCustomerReachedToCounter;
    platform::Event<DepositCustomer&> DepositCustomerReachedToCounter;
    platform::Event<> DepositRetryButtonPressed;
    platform::Event<bool> CashierTaskCompleted;  // success
    platform::Event<int> MoneyDroppedOnTable;    // face value
    platform::Event<int> MachineScreenUpdated;   // bills counted
    platform::Event<int> CountingMoneyCompleted; // bills counted
    platform::Event<platform::Transform&> MoneyPlacedOnDesk;  // the node holding the bills
    platform::Event<bool> DecisionMade;          // true = approve
    platform::Event<ProcessType> CashierReadyForTask;
    platform::Event<> EmotionAnimationFinished;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<BankEventManager> _instance;
};

}  // namespace counter
