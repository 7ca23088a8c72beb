#pragma once
#include <memory>

#include "minigames/counter/kit/customer_data.hpp"
#include "minigames/counter/kit/customer_line_controller.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Transform;
}

namespace counter {

// The Bank counter game's line of customers. A stamp that approves a genuine customer sends
// the cashier to serve it a moment later; any other stamp turns the customer away at once,
// and it was right only when a fraud was rejected. A served customer takes what the cashier
// brings back, shows the result and leaves by the one exit.
class CustomerController final : public CustomerLineController {
public:
    // From the stamp to the start of the service.
    static constexpr double PROCESS_START_DELAY = 1.0;

    void OnStampApplied(bool approve);
    void OnCustomerProcessCompleted(bool success);
    void OnMoneyPlacedOnDesk(platform::Transform& bills);

protected:
    void SubscribeEvents(platform::Subscriptions& subscriptions) override;

private:
    platform::Routine StartProcess(std::shared_ptr<CustomerData> data);
    static void RaiseServed(bool success);
};

}  // namespace counter
