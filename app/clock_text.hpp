#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The driver's way of writing a wall-clock moment: "yyyy-MM-dd HH:mm:ss", local time.
class ClockText {
public:
    static std::optional<std::chrono::local_seconds> Parse(std::string_view text);
    static std::string Format(std::chrono::local_seconds moment);
    // The machine's local time now, to the second.
    static std::chrono::local_seconds Now();
};

}  // namespace app
