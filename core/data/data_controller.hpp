#pragma once
#include <cstdint>

#include "core/data/player_data.hpp"
#include "core/helpers/singleton.hpp"
#include "platform/event/subscription.hpp"

namespace core {

// Owns the player's record: changes it only in answer to hub events and writes it to the
// preference store at the save points (and after every currency change, so no money is lost
// if the app is killed before the next day ends).
class DataController final : public PersistentSingleton<DataController> {
public:
    static constexpr const char* PREF_KEY = "KEY_UserData";

    void SubscribeEvents();
    // Reads the stored record; an unreadable one keeps what it can (see PlayerData::FromJson),
    // is copied aside under "KEY_UserData_corrupt" and logged.
    void LoadData();
    // Writes the record and flushes the store.
    void SaveData();
    // The task just closed owes its reward until a claim pays it; kept with the next save.
    void OweTaskReward();
    bool taskRewardOwed() const;

    const PlayerData& Data() const { return _data; }
    std::int32_t Day() const { return _data.Day; }
    std::int32_t LastDifficultyIndex() const { return _data.LastDifficultyIndex; }
    std::int32_t PromotionLevel() const { return _data.PromotionLevel; }
    std::int32_t Currency() const { return _data.Currency; }
    bool IsLoaded() const { return _loaded; }

    // The app goes to the background or quits: keep what is in memory.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void OnDestroy() override;

private:
    // Adds to the currency without wrapping and without going below 0.
    void AddCurrency(std::int64_t amount);
    void PayClaim(int multiplier);
    // The plain claim of a task whose game-end page was left unclaimed by a stop.
    void PayOwedTaskReward();

    PlayerData _data;
    bool _loaded = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace core
