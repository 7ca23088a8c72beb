#pragma once
#include "minigames/counter/kit/customer.hpp"
#include "platform/event/subscription.hpp"

namespace counter {

// What the Withdraw and Deposit customers share: they walk straight from the door to the
// desk, turn to it, wait bored, hear the result of their service, and stay where they stop
// at the exit.
class DeskCustomer : public Customer {
public:
    static constexpr platform::Vec3 DESK_COUNTER_POSITION{-26.17f, 0.0f, 50.0f};
    static constexpr platform::Vec3 DESK_EXIT_POSITION{-26.17f, 0.0f, 60.0f};
    static constexpr platform::Vec3 DESK_FACING_EULER{0.0f, 90.0f, 0.0f};

    virtual void OnCustomerServed(bool success);
    // Listening for CustomerServed (from the arrival at the counter until served).
    bool listening() const { return _customerServed.Active(); }

protected:
    void StartUp() override {}
    void OnWalkTurnFinished() override {}
    void OnWalkFinished(const std::function<void()>& callback) override;
    void OnReachedCounter() override;
    void OnReachedExit() override;
    platform::Vec3 CounterPosition() const override { return DESK_COUNTER_POSITION; }
    platform::Vec3 ExitPosition() const override { return DESK_EXIT_POSITION; }

    virtual void RaiseReachedCounter() = 0;
    // Shows the result; stops listening unless told to stay for another try.
    void ShowResult(bool success, bool keepListening);

private:
    platform::Subscription _customerServed;
    bool _resultShown = false;  // a result heard during the arrival turn must not turn bored
};

}  // namespace counter
