#pragma once
#include <cstdint>
#include <string>

namespace core {

// The kind of a task. Values are stored and compared as plain integers, so keep them.
enum class GameType : std::int32_t {
    Bank = 0,
    VaultUnlock = 1,
    Sorting = 2,
    SignDocs = 3,
    CoinSort = 4,
    LoginToAccount = 5,
    PatternDrawing = 6,
    Stamp = 7,
    Withdraw = 8,
    Deposit = 9,
    CountSort = 10,
    ATM = 11,
    Break = 12,
    DriveThru = 13,
    Robbery = 14,
    Match3 = 15,
    MoneyOrg = 16,
    AtmPIN = 17,
    TruthLie = 18,
    DemoGame = 19,
    Upgrade = 98,
    LetItRain = 99,
};

// The member name as text ("Withdraw"): what analytics carry. Unknown values give their number.
std::string GameTypeName(GameType type);

}  // namespace core
