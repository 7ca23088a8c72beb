#pragma once
#include "minigames/counter/kit/desk_customer.hpp"

namespace counter {

// The Withdraw game's customer; it stops listening after its one result.
class WithdrawCustomer final : public DeskCustomer {
protected:
    void RaiseReachedCounter() override;
};

}  // namespace counter
