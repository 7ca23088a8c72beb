#pragma once
#include "minigames/counter/kit/customer_queue_controller.hpp"
#include "minigames/counter/kit/process_type.hpp"
#include "platform/routine/routine.hpp"

namespace counter {

// The queue of the hall games: customers wait in a line that runs back from the line start,
// depositors and withdrawers alternate once deposits are allowed, and the line moves up one
// slot after each customer is called to the counter.
class CustomerLineController : public CustomerQueueController {
public:
    static constexpr float GAP_BETWEEN_CUSTOMERS = 10.0f;
    static constexpr float LINE_STEP_DELAY = 0.2f;
    static constexpr float BORED_DELAY = 2.0f;

    void AddCustomerToLine() override;
    void CallNextCustomer() override;
    void SetNextCustomerAsBored();
    ProcessType lastProcess() const { return _lastProcess; }

protected:
    void OnInit() override { _lastProcess = ProcessType::Withdraw; }
    Customer* SpawnCustomer() override;
    void SubscribeEvents(platform::Subscriptions& subscriptions) override;

private:
    platform::Routine AdvanceLine();

    ProcessType _lastProcess = ProcessType::Withdraw;
    ProcessType _spawnType = ProcessType::Withdraw;
};

}  // namespace counter
