#pragma once
#include "minigames/counter/kit/desk_customer.hpp"

namespace counter {

// The Deposit game's customer: a failed count keeps it at the counter, listening for the
// result of the next count.
class DepositCustomer final : public DeskCustomer {
public:
    void OnCustomerServed(bool success) override;

protected:
    void RaiseReachedCounter() override;
};

}  // namespace counter
