#pragma once
#include <string>

// Every key the game keeps in the preference store, with its default when absent. One list,
// so that no two parts of the game use one key for different things.
namespace core::prefs {

// Player progress as one JSON record; absent or empty means a new player.
inline constexpr const char* KEY_USER_DATA = "KEY_UserData";
// Where an unreadable player record is kept, untouched, for later inspection.
inline constexpr const char* KEY_USER_DATA_CORRUPT = "KEY_UserData_corrupt";

// 1 from a task's close until its reward is claimed: saved with the day's close, so a game
// that stops on the game-end page pays the plain claim at its next launch, once.
inline constexpr const char* KEY_UNCLAIMED_TASK_REWARD = "UnclaimedTaskReward";

inline constexpr const char* KEY_DAY_INDEX = "DayIndex";
inline constexpr int DEFAULT_DAY_INDEX = 0;

inline constexpr const char* KEY_FIRST_LOOP = "FirstLoop";
inline constexpr int DEFAULT_FIRST_LOOP = 1;

inline constexpr const char* KEY_PATCH_1_47 = "VersionTesting_1_47_Patch";
inline constexpr int DEFAULT_PATCH_1_47 = 0;

// Absent means on, for every reader: what the settings tab shows is what plays.
inline constexpr const char* KEY_HAPTIC_ENABLED = "haptic_enabled";
inline constexpr int DEFAULT_HAPTIC_ENABLED = 1;

// The sound toggle of the settings tab, apart from the haptic one; absent means on.
inline constexpr const char* KEY_SOUND_ENABLED = "sound_enabled";
inline constexpr int DEFAULT_SOUND_ENABLED = 1;

inline constexpr const char* KEY_REVIEW_NAG_COUNTER = "ReviewNagCounter";
inline constexpr int DEFAULT_REVIEW_NAG_COUNTER = 0;

inline constexpr const char* KEY_REWARDED_METER_INTERVAL = "dooberometer_level_interval";
inline constexpr int DEFAULT_REWARDED_METER_INTERVAL = 4;

// A local date and time in en-US text; absent means "now" (nothing has accrued).
inline constexpr const char* KEY_OFFLINE_TIMER_START = "Key_OfflineTimerStart";

inline constexpr const char* KEY_OFFLINE_REWARD_MULTIPLIER = "Key_OfflineRewardMultiplier";
inline constexpr int DEFAULT_OFFLINE_REWARD_MULTIPLIER = 5;

// Followed by the A/B group name; no default (absent means not yet assigned).
inline constexpr const char* KEY_ASSIGNED_GROUP_PREFIX = "AssignedGroup_";
inline std::string AssignedGroupKey(const std::string& groupName) { return KEY_ASSIGNED_GROUP_PREFIX + groupName; }

inline constexpr const char* KEY_BANK_UPGRADE_LEVEL = "Key_BankUpgradeLevel";
inline constexpr int DEFAULT_BANK_UPGRADE_LEVEL = 1;

inline constexpr const char* KEY_UPGRADE_OFFER_AVAILABLE = "KEY_UpgradeOfferAvailable";
inline constexpr int DEFAULT_UPGRADE_OFFER_AVAILABLE = 1;

// Followed by the room type name.
inline constexpr const char* KEY_ITEM_INDEX_PREFIX = "KEY_ITEM_INDEX_";
inline constexpr int DEFAULT_ITEM_INDEX = 0;
inline std::string ItemIndexKey(const std::string& roomTypeName) { return KEY_ITEM_INDEX_PREFIX + roomTypeName; }

inline constexpr const char* KEY_LAST_UPGRADED_ROOM = "LastUpgradedRoom";
inline constexpr int DEFAULT_LAST_UPGRADED_ROOM = 0;

inline constexpr const char* KEY_CHEAPEST_UPGRADE = "CheapestUpgrade";
inline constexpr int DEFAULT_CHEAPEST_UPGRADE = 55;

inline constexpr const char* KEY_TUTORIAL_COMPLETED = "TutorialCompleted";
inline constexpr int DEFAULT_TUTORIAL_COMPLETED = 0;

inline constexpr const char* KEY_ATM_TUTORIAL = "ATM_Tutorial";
inline constexpr int DEFAULT_ATM_TUTORIAL = 0;

inline constexpr const char* KEY_LAST_ATM_PROCESS = "Last_ATMProcess";
inline constexpr int DEFAULT_LAST_ATM_PROCESS = -1;

inline constexpr const char* KEY_LAST_BOWL_INDEX = "key_lastBowlIndex";
inline constexpr int DEFAULT_LAST_BOWL_INDEX = -1;

inline constexpr const char* KEY_PATTERN_INDEX = "PatternIndex";
inline constexpr int DEFAULT_PATTERN_INDEX = -1;

inline constexpr const char* KEY_COMPLETED_JUMPER_GAME_COUNT = "CompletedJumperGameCount";
inline constexpr int DEFAULT_COMPLETED_JUMPER_GAME_COUNT = 0;

// Absent until the remote configuration first runs; players from before it get "1.48".
inline constexpr const char* KEY_FIRST_INSTALLED_VERSION = "first_installed_version";
inline constexpr const char* FIRST_INSTALLED_VERSION_EARLIER = "1.48";

// Remote values kept for the next launch; absent until fetched (no default).
inline constexpr const char* KEY_INT_AD_DELAY = "int_ad_delay";
inline constexpr const char* KEY_APP_OPEN_AD_DELAY = "app_open_ad_delay";

inline constexpr const char* KEY_GA_SDK_DETAILS_ENTRY = "GASDKDetailsEntry";
inline constexpr const char* DEFAULT_GA_SDK_DETAILS_ENTRY = "";

}  // namespace core::prefs
