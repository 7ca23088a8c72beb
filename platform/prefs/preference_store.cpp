/*
 * Serves integers and texts by key from a map in memory and writes their changes to one SQLite
 * file. Open fills _values from the file's rows; after that reads touch only that map, while Set,
 * DeleteKey and DeleteAll change it and note the same change in _pending and _clearPending. Flush
 * turns those notes into one PrefsBatch and forgets them only once the write has succeeded. With
 * no file open the same paths run, but the changes stay pending and Flush answers false.
 */
#include "platform/prefs/preference_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Creates every missing folder of `dir` private to the user.
bool MakeDataDir(const fs::path& dir, std::string& error) {
    fs::path partial;
    for (const fs::path& part : dir) {
        partial /= part;
        // mkdir reports EEXIST for a plain file as well as for a folder, so the stat after the
        // loop settles what the full path is. An empty dir skips the loop and fails at that stat.
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        error = "cannot create data folder " + partial.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "data folder " + dir.string() + " is not a folder";
        return false;
    }
    return true;
}

// SQLite would create the file world-readable; make it first, private, if it is missing.
bool MakePrivateFile(const fs::path& path, std::string& error) {
    // O_EXCL refuses to open an existing file, so a store already there keeps its contents and
    // mode, and EEXIST below counts as success.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST) return true;
    error = "cannot create " + path.string() + ": " + std::strerror(errno);
    return false;
}

// The store and its journal files must be plain files: opening a pipe or a device named like
// them would block start-up or read something that is not ours.
bool PlainFilesOnly(const fs::path& path, std::string& error) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path p = path.string() + suffix;
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) continue;  // absent is fine
        if (!S_ISREG(st.st_mode)) {
            error = p.string() + " is not a regular file";
            return false;
        }
    }
    return true;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames the file and its journal files to "<name>.corrupt-STAMP[-N]"; returns the new name.
std::string MoveAside(const fs::path& path) {
    const std::string base = path.string() + ".corrupt-" + Stamp();
    std::string target = base;
    std::error_code ec;
    // A second damaged store within the same second finds base taken and gets base-2, then base-3,
    // so an earlier copy is not overwritten.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return {};
    // SQLite finds a journal by the database's name plus a suffix, so these follow the main file;
    // left behind, they would sit beside the new store made under the old name. They move only
    // after the main rename worked, and a failure here is ignored.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = path.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, target + suffix, ec);
    }
    return target;
}

}  // namespace

PreferenceStore::~PreferenceStore() {
    PlayerPrefs::Detach(this);
}

bool PreferenceStore::Open(const fs::path& dataDir) {
    // Everything from an earlier file goes first, unflushed changes included. _batchDepth stays,
    // so a batch begun before Open still holds flushes back.
    Close();
    _values.clear();
    _pending.clear();
    _clearPending = false;
    _writeFailing = false;
    _flushHeld = false;
    _commits = 0;
    _wrongKindWarned.clear();
    _path = dataDir / FILE_NAME;

    std::string error;
    if (!MakeDataDir(dataDir, error) || !PlainFilesOnly(_path, error)) {
        Log::Error("preferences kept in memory only: " + error);
        return false;
    }
    std::error_code sizeError;
    // Must be read before MakePrivateFile, which itself leaves an empty file where there was none.
    const bool existedEmpty = fs::exists(_path, sizeError) && fs::file_size(_path, sizeError) == 0 && !sizeError;
    if (!MakePrivateFile(_path, error)) {
        Log::Error("preferences kept in memory only: " + error);
        return false;
    }
    // This store writes a full header when it first opens a file; an empty one was emptied.
    if (existedEmpty) Log::Warning("preference store " + _path.string() + " is an empty file: starting as a new player");
    std::vector<PrefEntry> rows;
    PrefsFile::OpenStatus status = _file.Open(_path.string(), rows, error);
    if (status == PrefsFile::OpenStatus::Damaged) {
        // PrefsFile closes the database before it answers Damaged, so this store has no handle
        // open during the rename.
        std::string moved = MoveAside(_path);
        if (moved.empty()) {
            Log::Error("preferences kept in memory only: " + error + ", and it could not be moved aside");
            return false;
        }
        std::string second;
        if (!MakePrivateFile(_path, second) || _file.Open(_path.string(), rows, second) != PrefsFile::OpenStatus::Ok) {
            Log::Error("preferences kept in memory only: " + error + "; moved it to " + moved +
                       " but a new store cannot be made: " + second);
            return false;
        }
        Log::Error("preference store was damaged (" + error + "); moved it to " + moved + " and started empty");
        return true;
    }
    if (status == PrefsFile::OpenStatus::Failed) {
        Log::Error("preferences kept in memory only: " + error);
        return false;
    }
    if (rows.empty() && _file.heldValues())
        Log::Error("preference store " + _path.string() + " held saved values but opens without any: starting as a new player");
    // Filled directly rather than through Set, so loaded rows do not count as unflushed changes.
    for (PrefEntry& row : rows) _values.emplace(std::move(row.key), std::move(row.value));
    return true;
}

// _values and _pending stay, so reads still answer after closing; the next Open clears them.
void PreferenceStore::Close() { _file.Close(); }

bool PreferenceStore::ValidKey(std::string_view key, const char* operation) const {
    if (!key.empty()) return true;
    Log::Warning(std::string("preferences: ") + operation + " with an empty key ignored");
    return false;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    WarnWrongKind(key, "a text", "an integer");
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    WarnWrongKind(key, "an integer", "a text");
    return std::string(defaultValue);
}

void PreferenceStore::WarnWrongKind(std::string_view key, const char* held, const char* wanted) const {
    // emplace reports false for a key already in the set, so only the first wrong read of a key
    // logs until Open empties the set.
    if (!_wrongKindWarned.emplace(key).second) return;
    Log::Warning("preferences: \"" + std::string(key) + "\" holds " + held + " where " + wanted +
                 " belongs; the default is used");
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        // The comparison covers the kind as well as the content: integer 1 over text "1" is a
        // change.
        if (it->second == value) return;  // nothing to write
        it->second = value;
    } else {
        _values.emplace(std::string(key), value);
    }
    // One pending entry per key, and the last change wins: SetInt with 1 and then 2 before a flush
    // writes just 2, and setting a deleted key replaces its nullopt.
    auto p = _pending.find(key);
    if (p != _pending.end()) p->second = std::move(value);
    else _pending.emplace(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    if (ValidKey(key, "SetInt")) Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (ValidKey(key, "SetString")) Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    // The entry becomes nullopt rather than being dropped, since the file may hold an older value
    // of the key. If the key never reached the file, the DELETE simply matches no row.
    auto p = _pending.find(key);
    if (p != _pending.end()) p->second.reset();
    else _pending.emplace(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    // Earlier changes are moot because the batch wipes first; changes made after this call become
    // pending again and are written after the wipe.
    _pending.clear();
    _clearPending = true;
}

// Flushes only when the outermost batch closes and a Flush was asked for meanwhile: at depth 2 the
// first call leaves 1 and returns. A call without an open batch does nothing, and the result of
// the held flush is not passed on.
void PreferenceStore::EndBatch() {
    if (_batchDepth == 0) return;
    if (--_batchDepth > 0 || !_flushHeld) return;
    _flushHeld = false;
    Flush();
}

bool PreferenceStore::Flush() {
    if (_batchDepth > 0) {
        // Nothing is written yet, so true here means only that a file is open.
        _flushHeld = true;
        return _file.isOpen();
    }
    if (!_file.isOpen()) return false;
    if (!hasUnflushedChanges()) return true;
    PrefsBatch batch;
    batch.clearAll = _clearPending;
    // _values already includes the pending changes, so this describes the file as it will be after
    // the commit.
    batch.holdsValues = !_values.empty();
    batch.changes.reserve(_pending.size());
    // Copied, not moved: a failed write must leave _pending whole for the next try.
    for (const auto& [key, value] : _pending) batch.changes.emplace_back(key, value);
    std::string error;
    if (!_file.Write(batch, error)) {
        // Only the first of a run of failures is logged, then the success that ends it.
        if (!_writeFailing) Log::Error("preferences not saved to " + _path.string() + ": " + error);
        _writeFailing = true;
        return false;
    }
    if (_writeFailing) Log::Info("preferences saved to " + _path.string() + " again");
    _writeFailing = false;
    _pending.clear();
    _clearPending = false;
    ++_commits;
    return true;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, value] : _values) entries.push_back({key, value});
    return entries;
}

}  // namespace platform
