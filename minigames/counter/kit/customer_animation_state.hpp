#pragma once
#include <string_view>

namespace counter {

// A counter customer's animation states; each one is fired as the trigger of the same name.
enum class CustomerAnimationState { Idle = 0, Walk = 1, Bored = 2, Rejected = 3, Approved = 4 };

constexpr std::string_view CustomerAnimationTrigger(CustomerAnimationState state) {
    switch (state) {
        case CustomerAnimationState::Idle: return "Idle";
        case CustomerAnimationState::Walk: return "Walk";
        case CustomerAnimationState::Bored: return "Bored";
        case CustomerAnimationState::Rejected: return "Rejected";
        case CustomerAnimationState::Approved: return "Approved";
    }
    return {};
}

}  // namespace counter
