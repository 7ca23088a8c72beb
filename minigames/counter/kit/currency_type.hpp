#pragma once
#include <string_view>

namespace counter {

// Colour currencies of the sorting games; Random is resolved to one of the three by its caller.
enum class CurrencyType { Orange = 0, Blue = 1, Green = 2, Random = 99 };

// The enum name as it appears in template paths ("Currency_Blue").
constexpr std::string_view CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Orange: return "Orange";
        case CurrencyType::Blue: return "Blue";
        case CurrencyType::Green: return "Green";
        case CurrencyType::Random: return "Random";
    }
    return {};
}

}  // namespace counter
