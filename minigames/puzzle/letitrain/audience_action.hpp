#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace puzzle {

// What a person in the crowd does; each fires the animation trigger of the same position.
enum class AudienceAction : std::int32_t {
    Idle = 0,
    Cheer = 1,
    Cheer2 = 2,
    Cheer3 = 3,
    Grab = 4,
    Run = 5,
};

inline constexpr std::array<std::string_view, 6> AUDIENCE_TRIGGERS = {"Idle", "Cheer", "Cheer2", "Cheer3", "PickUp",
                                                                      "Running"};

inline constexpr std::string_view AudienceTrigger(AudienceAction action) {
    const auto i = static_cast<std::size_t>(action);
    return i < AUDIENCE_TRIGGERS.size() ? AUDIENCE_TRIGGERS[i] : std::string_view{};
}

}  // namespace puzzle
