/*
 * Turns a bill type or colour into a template path and takes an instance from that path's pool.
 * The path functions build their tables on first use and answer unknown values with an empty
 * string, which Spawn reports and turns into null. Objects made here go back through Destroy or
 * DestroyAll, which use the same pools.
 */
#include "minigames/counter/kit/money_factory.hpp"

#include <array>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/pool.hpp"

namespace counter {
namespace {
// The position here is also the index into each ColourPaths table. A currency left out of this
// list gets no path, and DestroyAll does not visit it.
constexpr std::array<CurrencyType, 3> COLOURS = {CurrencyType::Orange, CurrencyType::Blue, CurrencyType::Green};
}  // namespace

MoneyFactory& MoneyFactory::Instance() {
    static MoneyFactory instance;
    return instance;
}

const std::string& MoneyFactory::MoneyPath(MoneyType type) {
    // Built once: spawning a bill allocates nothing.
    static const std::array<std::string, MONEY_TYPE_COUNT> paths = [] {
        std::array<std::string, MONEY_TYPE_COUNT> p;
        for (MoneyType t : ALL_MONEY_TYPES)
            p[static_cast<std::size_t>(t)] = std::string(MONEY_PREFAB_PATH) + std::string(MoneyTypePrefabName(t));
        return p;
    }();
    static const std::string none;
    const int i = static_cast<int>(type);
    // The range check comes before the index, since an enum can hold a cast value outside its
    // names. BillTwenty is 3 and gives "Bank/Prefabs/Bills/Bill_20"; 6 gives the empty string.
    return i >= 0 && i < MONEY_TYPE_COUNT ? paths[static_cast<std::size_t>(i)] : none;
}

namespace {
using ColourPaths = std::array<std::string, COLOURS.size()>;

ColourPaths MakeColourPaths(std::string_view prefix) {
    ColourPaths p;
    for (std::size_t i = 0; i < COLOURS.size(); ++i) p[i] = std::string(prefix) + std::string(CurrencyTypeName(COLOURS[i]));
    return p;
}

// Returns a reference, so `paths` must outlive the caller's use; both callers pass a static table.
const std::string& ColourPath(const ColourPaths& paths, CurrencyType type) {
    static const std::string none;
    for (std::size_t i = 0; i < COLOURS.size(); ++i)
        if (COLOURS[i] == type) return paths[i];
    return none;
}
}  // namespace

const std::string& MoneyFactory::CurrencyPath(CurrencyType type) {
    static const ColourPaths paths = MakeColourPaths(CURRENCY_PREFAB_PATH);
    return ColourPath(paths, type);
}

const std::string& MoneyFactory::MoneyStackPath(CurrencyType type) {
    static const ColourPaths paths = MakeColourPaths(MONEY_STACK_PREFAB_PATH);
    return ColourPath(paths, type);
}

platform::GameObject* MoneyFactory::Spawn(const std::string& path, const char* what, int value) {
    // Stops an empty path before it reaches the pools; `what` and `value` serve only the log line.
    if (path.empty()) {
        platform::Log::Error(std::string("cannot spawn money: no template for ") + what + " " + std::to_string(value));
        return nullptr;
    }
    return platform::Pools::Get(path).Spawn({0, 0, 0}, nullptr);
}

platform::GameObject* MoneyFactory::CreateMoney(MoneyType type) { return Spawn(MoneyPath(type), "money type", static_cast<int>(type)); }

// Random must be resolved to a colour by the caller first.
platform::GameObject* MoneyFactory::CreateMoney(CurrencyType type) { return Spawn(CurrencyPath(type), "currency", static_cast<int>(type)); }

platform::GameObject* MoneyFactory::CreateMoneyStack(CurrencyType type) {
    return Spawn(MoneyStackPath(type), "money stack currency", static_cast<int>(type));
}

platform::Transform* MoneyFactory::CreateThrowableMoney() {
    platform::GameObject* money = CreateMoney(CurrencyType::Green);
    if (!money) return nullptr;
    const float s = THROWABLE_MONEY_SIZE_MULTIPLIER;
    // Set on the pooled instance itself, so it would stay with the object after its return if
    // Destroy did not put the scale back to 1.
    money->transform().SetLocalScale({s, s, s});
    return &money->transform();
}

void MoneyFactory::Destroy(platform::GameObject* instance) {
    if (!instance) return;
    // Reset before the despawn, so a bill enlarged to 2.16 does not come out of the pool at that
    // size for the next user.
    instance->transform().SetLocalScale({1, 1, 1});
    platform::Pools::Despawn(*instance);
}

void MoneyFactory::DestroyAll() {
    // Walks the same type and colour lists the paths are built from, so a new value added to those
    // lists is covered here too.
    for (MoneyType type : ALL_MONEY_TYPES) platform::Pools::Get(MoneyPath(type)).DespawnAll();
    for (CurrencyType colour : COLOURS) {
        platform::Pools::Get(CurrencyPath(colour)).DespawnAll();
        platform::Pools::Get(MoneyStackPath(colour)).DespawnAll();
    }
}

}  // namespace counter
