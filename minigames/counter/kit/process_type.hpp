#pragma once
#include <string_view>

namespace counter {

// The business a counter customer comes for.
enum class ProcessType { Deposit = 0, Withdraw = 1 };

constexpr std::string_view ProcessTypeName(ProcessType type) {
    return type == ProcessType::Deposit ? "Deposit" : "Withdraw";
}

}  // namespace counter
