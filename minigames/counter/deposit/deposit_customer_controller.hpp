#pragma once
#include "minigames/counter/kit/customer_queue_controller.hpp"
#include "platform/routine/routine.hpp"

namespace counter {

class DepositCustomer;

// The Deposit game's queue: every customer waits at the line start and the first walks up
// as soon as the day's customers are made. A depositor whose count failed stays at the
// counter; after a retry it is announced again, and only a good count sends it away.
class DepositCustomerController final : public CustomerQueueController {
public:
    static constexpr double RETRY_DELAY = 0.5;

    void Init();

    void OnDepositCustomerReachedToCounter(DepositCustomer& customer);
    void OnCustomerServed(bool success);
    void OnEmotionAnimationFinished() override;
    void OnDepositRetryButtonPressed();

    bool isLastCustomerServedSuccessfully() const { return _isLastCustomerServedSuccessfully; }

protected:
    Customer* SpawnCustomer() override;
    void SubscribeEvents(platform::Subscriptions& subscriptions) override;

private:
    platform::Routine AnnounceAgain();

    bool _isLastCustomerServedSuccessfully = false;
};

}  // namespace counter
