#pragma once
#include <cstdint>

namespace desk {

// The pages the login computer's screen shows, in the order a task goes through them.
enum class LoginDisplayPage : std::int32_t {
    Blank = 0,
    Login = 1,
    Captcha = 2,
    Account = 3,
};

}  // namespace desk
