#pragma once
#include <cstdint>

namespace desk {

// The pages of the machine's screen; Blank is none shown.
enum class ATMDisplayPage : std::int32_t {
    Blank = 0,
    Login = 1,
    Withdraw = 2,
    Check = 3,
    Deposit = 4,
};
inline constexpr int ATM_DISPLAY_PAGE_COUNT = 5;

}  // namespace desk
