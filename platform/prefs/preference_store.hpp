#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/pref_entry.hpp"
#include "platform/prefs/prefs_file.hpp"

namespace platform {

// The player's saved values: integers and texts by key, served from memory and written to
// "prefs.sqlite" in the data folder by Flush, one transaction per flush, so a crash at any
// moment leaves the file as of some flush.
//
// A store that was never opened, or whose file cannot be opened or written, keeps working in
// memory; the trouble is logged once and Flush answers false. Closing (or destroying) the
// store drops whatever was not flushed, as a crash would: an orderly quit flushes first.
class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite";

    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    // Opens dataDir/prefs.sqlite, creating the folder (0700) and the file (0600) if missing.
    // A damaged file is moved aside and the store starts empty. Returns whether the store is
    // backed by the file; on false it runs in memory with nothing loaded.
    bool Open(const std::filesystem::path& dataDir);
    void Close();
    bool onDisk() const { return _file.isOpen(); }
    const std::filesystem::path& filePath() const { return _path; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last successful flush in one transaction. Nothing to
    // write touches nothing. False when the changes are not on disk (no file, write failed);
    // they stay pending and the next flush tries again.
    bool Flush();
    bool hasUnflushedChanges() const { return _clearPending || !_pending.empty(); }
    // Transactions written to the file since it was opened.
    int commitCount() const { return _commits; }

    // While a batch is open, flushes are held back and made once when the outermost batch
    // closes, so that values that belong together reach the file in one transaction.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    bool inBatch() const { return _batchDepth > 0; }

    // Sorted by key.
    std::vector<std::string> Keys() const;
    std::vector<PrefEntry> Entries() const;

private:
    void Set(std::string_view key, PrefValue value);
    bool ValidKey(std::string_view key, const char* operation) const;
    // One log line per key read as the kind it does not hold.
    void WarnWrongKind(std::string_view key, const char* held, const char* wanted) const;

    PrefsFile _file;
    std::filesystem::path _path;
    std::map<std::string, PrefValue, std::less<>> _values;
    std::map<std::string, std::optional<PrefValue>, std::less<>> _pending;
    bool _clearPending = false;
    bool _writeFailing = false;  // so a full disk logs once, not on every save
    int _batchDepth = 0;
    bool _flushHeld = false;
    int _commits = 0;
    mutable std::set<std::string, std::less<>> _wrongKindWarned;
};

}  // namespace platform
