/*
 * Turns hub events into changes of one in-memory player record and writes that record to the
 * preference store. LoadData fills the record, then pays a task reward still owed from an earlier
 * run; until it has run, pause and quit write nothing. Handlers that change the record do so
 * before they save. Payments and purchases go through AddCurrency, which keeps the total between 0
 * and the 32-bit maximum.
 */
#include "core/data/data_controller.hpp"

#include <string>

#include "core/data/pref_keys.hpp"
#include "core/events/event_manager.hpp"
#include "core/schedule/task_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"

namespace core {

using platform::PlayerPrefs;

void DataController::SubscribeEvents() {
    EventManager& hub = EventManager::Instance();
    _subscriptions += hub.DayCompleted.Add([this] {
        _data.Day = SaturatingAdd(_data.Day, 1);
        SaveData();
    });
    _subscriptions += hub.DifficultyIndexUpdated.Add([this](int index) {
        _data.LastDifficultyIndex = index;
        SaveData();
    });
    _subscriptions += hub.ScheduleCompleted.Add([this] {
        _data.PromotionLevel = SaturatingAdd(_data.PromotionLevel, 1);
        SaveData();
    });
    _subscriptions += hub.CurrencyEarned.Add([this](int amount) {
        AddCurrency(amount);
        EventManager::Instance().CurrencyUpdated.Raise(_data.Currency);
        SaveData();
    });
    _subscriptions += hub.RewardClaimed.Add([this](int multiplier) {
        // Checked before PayClaim, which would also clear the owed mark: 0 would pay nothing and a
        // negative multiplier would take money away.
        if (multiplier <= 0) {
            platform::Log::Warning("RewardClaimed with multiplier " + std::to_string(multiplier) + " ignored");
            return;
        }
        PayClaim(multiplier);
    });
    _subscriptions += hub.BonusCurrencyEarned.Add([this](int amount) {
        // Unlike CurrencyEarned, this raises no CurrencyUpdated.
        AddCurrency(amount);
        SaveData();
    });
    _subscriptions += hub.PurchaseCompleted.Add([this](int price) {
        if (price > _data.Currency)
            platform::Log::Warning("purchase of " + std::to_string(price) + " exceeds the currency " +
                                   std::to_string(_data.Currency));
        // Widened before the minus, since negating the lowest 32-bit int would overflow. A price
        // of 55 against a currency of 40 leaves 0.
        AddCurrency(-static_cast<std::int64_t>(price));
        EventManager::Instance().CurrencyUpdated.Raise(_data.Currency);
        SaveData();
    });
    _subscriptions += hub.OfflineRewardsClaimCompleted.Add([this] { SaveData(); });
    _subscriptions += platform::Edges::appLifecycle().pauseChanged.Add([this](bool paused) { OnApplicationPause(paused); });
}

void DataController::AddCurrency(std::int64_t amount) {
    std::int32_t sum = SaturatingAdd(_data.Currency, amount);
    _data.Currency = sum < 0 ? 0 : sum;
}

void DataController::PayClaim(int multiplier) {
    // The first product is formed in 64 bits. For a task reward of 30, multiplier 5 at promotion
    // level 2 pays 300.
    AddCurrency(SaturatingMultiply(static_cast<std::int64_t>(multiplier) * TaskController::TASK_REWARD,
                                   _data.PromotionLevel));
    // Paid and no longer owed, in the same flush.
    PlayerPrefs::DeleteKey(prefs::KEY_UNCLAIMED_TASK_REWARD);
    SaveData();
}

void DataController::OweTaskReward() { PlayerPrefs::SetInt(prefs::KEY_UNCLAIMED_TASK_REWARD, 1); }

bool DataController::taskRewardOwed() const {
    return PlayerPrefs::GetInt(prefs::KEY_UNCLAIMED_TASK_REWARD, 0) == 1;
}

void DataController::PayOwedTaskReward() {
    // An absent key is the normal case and returns silently; a key holding anything but 1 is
    // logged and removed without paying.
    if (!PlayerPrefs::HasKey(prefs::KEY_UNCLAIMED_TASK_REWARD)) return;
    if (!taskRewardOwed()) {
        platform::Log::Warning(std::string("stored ") + prefs::KEY_UNCLAIMED_TASK_REWARD + " is not 1: nothing owed");
        PlayerPrefs::DeleteKey(prefs::KEY_UNCLAIMED_TASK_REWARD);
        return;
    }
    // Kept so that the log shows what was really added, which is less than the full reward when
    // the currency reaches its upper limit.
    const std::int32_t before = _data.Currency;
    PayClaim(1);
    platform::Log::Info("paid the task reward left unclaimed when the game last stopped: +" +
                        std::to_string(_data.Currency - before));
}

void DataController::LoadData() {
    const bool stored = PlayerPrefs::HasKey(PREF_KEY);
    std::string text = PlayerPrefs::GetString(PREF_KEY, "");
    // Set even when nothing usable is stored, because each path below leaves a record that pause
    // and quit may write.
    _loaded = true;
    if (text.empty()) {
        _data = PlayerData{};
        // A day index without its record would pair day 1 with a later day's task.
        if (stored || PlayerPrefs::GetInt(prefs::KEY_DAY_INDEX, prefs::DEFAULT_DAY_INDEX) != prefs::DEFAULT_DAY_INDEX) {
            platform::Log::Warning("no readable KEY_UserData: a new record from day 1, and the schedule from its start");
            PlayerPrefs::SetInt(prefs::KEY_DAY_INDEX, prefs::DEFAULT_DAY_INDEX);
        }
        PayOwedTaskReward();
        return;
    }
    PlayerData::Parsed parsed = PlayerData::FromJson(text);
    _data = parsed.data;
    // Clamped members alone only cause a warning; the text is copied aside only when a member was
    // unusable.
    if (!parsed.clamped.empty()) {
        std::string line = "stored KEY_UserData is past the game's range (";
        for (std::size_t i = 0; i < parsed.clamped.size(); ++i) line += (i ? "; " : "") + parsed.clamped[i];
        platform::Log::Warning(line + ")");
    }
    if (!parsed.ok()) {
        // Copied before PayOwedTaskReward or a later save can write over the original under
        // PREF_KEY.
        PlayerPrefs::SetString(prefs::KEY_USER_DATA_CORRUPT, text);
        std::string line = "stored KEY_UserData is damaged (";
        for (std::size_t i = 0; i < parsed.problems.size(); ++i) line += (i ? "; " : "") + parsed.problems[i];
        line += "): kept the readable members, new-player values for the rest; the original text is under " +
                std::string(prefs::KEY_USER_DATA_CORRUPT);
        if (parsed.dayLost) {
            // Day 1 goes with the first day of the schedule.
            PlayerPrefs::SetInt(prefs::KEY_DAY_INDEX, prefs::DEFAULT_DAY_INDEX);
            line += "; the schedule starts again at its first day";
        }
        platform::Log::Error(line);
    }
    // Comes last because the claim is multiplied by the loaded promotion level and then saved. Run
    // earlier, it would pay at the default level and overwrite the stored record.
    PayOwedTaskReward();
}

void DataController::SaveData() {
    PlayerPrefs::SetString(PREF_KEY, _data.ToJson());
    // The flush also carries other preference changes made since the last one, such as the
    // owed-reward mark.
    PlayerPrefs::Save();
}

void DataController::OnApplicationPause(bool paused) {
    // Before LoadData the record in memory is not the player's: never write it.
    if (paused && _loaded) SaveData();
}

void DataController::OnApplicationQuit() {
    if (_loaded) SaveData();
}

// The handlers capture this, so they must be gone before the object is.
void DataController::OnDestroy() { _subscriptions.Clear(); }

}  // namespace core
