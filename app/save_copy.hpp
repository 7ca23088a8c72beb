#pragma once
#include <filesystem>
#include <string>

#include "platform/prefs/preference_store.hpp"

namespace app {

// Reads the save in `dataDir` into `into`, a store that was never opened, so that a run can
// play on it without a byte of the save folder changing: the store's files are copied to a
// scratch folder and read there. No save yet is not an error (`into` stays empty). False
// with `error` set when the save exists but cannot be read.
bool LoadSaveCopy(const std::filesystem::path& dataDir, platform::PreferenceStore& into, std::string& error);

}  // namespace app
