#pragma once
#include <cstdint>

namespace desk {

// What the customer at the machine has come for; one ATM task after another goes round them.
enum class ATMProcessType : std::int32_t {
    Check = 0,
    Withdraw = 1,
    Deposit = 2,
};
inline constexpr int ATM_PROCESS_COUNT = 3;

}  // namespace desk
