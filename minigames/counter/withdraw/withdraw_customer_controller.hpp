#pragma once
#include "minigames/counter/kit/customer_queue_controller.hpp"

namespace counter {

// The Withdraw game's queue: every customer waits at the line start, and the first one is
// sent to the counter as soon as the day's customers have been made.
class WithdrawCustomerController final : public CustomerQueueController {
public:
    void Init();
    // A customer paid out while still turning to the desk ends the turn at once, so that the
    // boredom the turn ends in never takes the place of its joy (whose end moves the queue on).
    void OnCustomerServed(bool success);

protected:
    Customer* SpawnCustomer() override;
    void SubscribeEvents(platform::Subscriptions& subscriptions) override;
};

}  // namespace counter
