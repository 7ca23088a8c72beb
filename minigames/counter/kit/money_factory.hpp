#pragma once
#include <string>
#include <string_view>

#include "minigames/counter/kit/currency_type.hpp"
#include "minigames/counter/kit/money_type.hpp"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace counter {

// Spawns money objects from the current world's pools and gives them back. It keeps no
// object of its own: the pools drop anything destroyed elsewhere (with a customer holding
// it, with a scene), so a dead bill is never handed out again or given back twice.
class MoneyFactory {
public:
    static constexpr float MONEY_THICKNESS = 0.003f;
    static constexpr float THROWABLE_MONEY_SIZE_MULTIPLIER = 2.16f;
    static constexpr std::string_view MONEY_PREFAB_PATH = "Bank/Prefabs/Bills/";
    static constexpr std::string_view MONEY_STACK_PREFAB_PATH = "Sorting/Prefabs/MoneyStacks/MoneyStack_";
    static constexpr std::string_view CURRENCY_PREFAB_PATH = "Sorting/Prefabs/Currencies/Currency_";

    static MoneyFactory& Instance();

    // Template paths; empty for a value without a template (Random, out of range).
    static const std::string& MoneyPath(MoneyType type);
    static const std::string& CurrencyPath(CurrencyType type);
    static const std::string& MoneyStackPath(CurrencyType type);

    // Null (with a log line) when the template is missing.
    platform::GameObject* CreateMoney(MoneyType type);
    platform::GameObject* CreateMoney(CurrencyType type);
    platform::GameObject* CreateMoneyStack(CurrencyType type);
    platform::Transform* CreateThrowableMoney();
    // Nothing for no object; else the scale is reset and the object goes back to its pool.
    void Destroy(platform::GameObject* instance);
    // Every money object out of the pools goes back at once.
    void DestroyAll();

private:
    platform::GameObject* Spawn(const std::string& path, const char* what, int value);
};

}  // namespace counter
