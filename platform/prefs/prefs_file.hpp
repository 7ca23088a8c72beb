#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/pref_entry.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Changes to write in one transaction: an optional wipe first, then per key a new value
// or nullopt for a deletion.
struct PrefsBatch {
    bool clearAll = false;
    std::vector<std::pair<std::string, std::optional<PrefValue>>> changes;
    // Whether the store holds any value once the batch is written: the file's header keeps
    // it, so a file that once held values and opens without any can be told from a new one.
    bool holdsValues = false;
};

// The SQLite file behind a preference store: one row per key with its kind.
class PrefsFile {
public:
    enum class OpenStatus {
        Ok,
        Damaged,  // not a database, or one that fails its check: the caller moves it aside
        Failed,   // could not be opened or read (permissions, I/O): nothing was touched
    };

    PrefsFile() = default;
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile() { Close(); }

    // Opens (creating it if missing) and reads every row into `rows`.
    OpenStatus Open(const std::string& path, std::vector<PrefEntry>& rows, std::string& error);
    // All of the batch or none of it.
    bool Write(const PrefsBatch& batch, std::string& error);
    void Close();
    bool isOpen() const { return _db != nullptr; }
    // Whether the file said, when opened, that it held values when last written.
    bool heldValues() const { return _heldValues; }

private:
    OpenStatus Fail(int code, std::string& error, const std::string& what, bool sqlErrorIsDamage = false);
    bool Exec(const char* sql, std::string& error);
    bool ReadAll(std::vector<PrefEntry>& rows, std::string& error, int& code);
    bool ReadUserVersion(int& version, int& code);
    void Checkpoint();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    bool _heldValues = false;
};

}  // namespace platform
