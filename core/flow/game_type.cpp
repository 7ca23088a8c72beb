/*
 * Turns a task kind into its text through one switch, with the plain integer as the fallback.
 */
#include "core/flow/game_type.hpp"

namespace core {

std::string GameTypeName(GameType type) {
    // There is no default label, so a compiler with switch warnings enabled can point out an
    // enumerator that was added without a case here.
    switch (type) {
        case GameType::Bank: return "Bank";
        case GameType::VaultUnlock: return "VaultUnlock";
        case GameType::Sorting: return "Sorting";
        case GameType::SignDocs: return "SignDocs";
        case GameType::CoinSort: return "CoinSort";
        case GameType::LoginToAccount: return "LoginToAccount";
        case GameType::PatternDrawing: return "PatternDrawing";
        case GameType::Stamp: return "Stamp";
        case GameType::Withdraw: return "Withdraw";
        case GameType::Deposit: return "Deposit";
        case GameType::CountSort: return "CountSort";
        case GameType::ATM: return "ATM";
        case GameType::Break: return "Break";
        case GameType::DriveThru: return "DriveThru";
        case GameType::Robbery: return "Robbery";
        case GameType::Match3: return "Match3";
        case GameType::MoneyOrg: return "MoneyOrg";
        case GameType::AtmPIN: return "AtmPIN";
        case GameType::TruthLie: return "TruthLie";
        case GameType::DemoGame: return "DemoGame";
        case GameType::Upgrade: return "Upgrade";
        case GameType::LetItRain: return "LetItRain";
    }
    // The enumeration has a fixed integer type, so a stored number without an enumerator is still
    // a valid value and ends up here: 20 gives "20".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace core
