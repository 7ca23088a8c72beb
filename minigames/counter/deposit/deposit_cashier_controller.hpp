#pragma once
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace counter {

class DepositCustomer;
class MoneyCountingMachine;

// The player's hands on the counting machine: when a depositor reaches the counter the
// machine is set for the declared amount, and one press of a finger is one attempt. The
// machine counts while the finger is down and judges when it lifts.
class DepositCashierController final : public platform::Component {
public:
    // Scene data.
    void SetMachine(MoneyCountingMachine& machine);
    MoneyCountingMachine* machine() const;

    void SubscribeEvents();
    void OnDepositCustomerReachedToCounter(DepositCustomer& customer);
    void OnTouchBegan(platform::Vec2 position);
    void OnTouch(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);
    void StopCountingMoney();
    // Taking touches for the customer at the counter.
    bool listening() const { return _touchBegan.Active(); }

protected:
    void OnDestroy() override;

private:
    void DropTouches();

    platform::Ref<MoneyCountingMachine> _machine;
    platform::Subscription _reachedCounter;
    platform::Subscription _touchBegan;
    platform::Subscription _touchEnded;
    platform::Subscription _touch;
};

}  // namespace counter
