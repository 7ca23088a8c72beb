#pragma once
#include <array>
#include <string_view>

namespace counter {

// Bill denominations handed out and counted at the counter.
enum class MoneyType { BillOne = 0, BillFive = 1, BillTen = 2, BillTwenty = 3, BillFifty = 4, BillHundred = 5 };

inline constexpr int MONEY_TYPE_COUNT = 6;

inline constexpr std::array<MoneyType, MONEY_TYPE_COUNT> ALL_MONEY_TYPES = {
    MoneyType::BillOne,   MoneyType::BillFive,  MoneyType::BillTen,
    MoneyType::BillTwenty, MoneyType::BillFifty, MoneyType::BillHundred};

// Face value in currency units; 0 for a value outside the enumeration.
constexpr int MoneyTypeFaceValue(MoneyType type) {
    switch (type) {
        case MoneyType::BillOne: return 1;
        case MoneyType::BillFive: return 5;
        case MoneyType::BillTen: return 10;
        case MoneyType::BillTwenty: return 20;
        case MoneyType::BillFifty: return 50;
        case MoneyType::BillHundred: return 100;
    }
    return 0;
}

// Name of the bill's template in the bills folder; empty outside the enumeration.
constexpr std::string_view MoneyTypePrefabName(MoneyType type) {
    switch (type) {
        case MoneyType::BillOne: return "Bill_1";
        case MoneyType::BillFive: return "Bill_5";
        case MoneyType::BillTen: return "Bill_10";
        case MoneyType::BillTwenty: return "Bill_20";
        case MoneyType::BillFifty: return "Bill_50";
        case MoneyType::BillHundred: return "Bill_100";
    }
    return {};
}

}  // namespace counter
