#include "platform/prefs/prefs_file.hpp"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " value NOT NULL"
    ") WITHOUT ROWID";

// Errors that mean the bytes on disk are not a usable store, as opposed to not reachable.
// A plain SQL error counts only where it means a table of some other shape.
bool IsDamage(int code, bool sqlErrorIsDamage) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (sqlErrorIsDamage && primary == SQLITE_ERROR);
}

// A file that does not start like a database is judged before SQLite touches it or its journal.
bool LooksLikeDatabase(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    const auto got = in.gcount();
    return got == 0 || (got == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0);
}

// SQLite's integrity verdict lists one problem a line; a log entry is one line.
std::string OneLine(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text;
}

struct Finalizer {
    sqlite3_stmt* stmt;
    ~Finalizer() { sqlite3_finalize(stmt); }
};

}  // namespace

PrefsFile::OpenStatus PrefsFile::Fail(int code, std::string& error, const std::string& what, bool sqlErrorIsDamage) {
    error = what + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
    Close();
    return IsDamage(code, sqlErrorIsDamage) ? OpenStatus::Damaged : OpenStatus::Failed;
}

bool PrefsFile::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

PrefsFile::OpenStatus PrefsFile::Open(const std::string& path, std::vector<PrefEntry>& rows, std::string& error) {
    Close();
    rows.clear();
    if (!LooksLikeDatabase(path)) {
        error = path + " is not a database";
        return OpenStatus::Damaged;
    }
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // Opening is lazy in SQLite, so this is a missing or unreachable file, never damage.
        error = "cannot open " + path + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
        Close();
        return OpenStatus::Failed;
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 1000);
    // Until the file has passed its check, closing must not fold the journal into it.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Everything is checked by reading before anything is written, so a file that fails is
    // moved aside exactly as it was found.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        Finalizer f{stmt};
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (!verdict || std::string(verdict) != "ok") {
                error = path + " fails its integrity check: " + OneLine(verdict ? verdict : "no answer");
                Close();
                return OpenStatus::Damaged;
            }
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) return Fail(rc, error, "cannot check " + path);

    // Our table, or an empty file; a database holding anything else is not ours to change.
    bool hasTable = false, hasOthers = false;
    rc = sqlite3_prepare_v2(_db, "SELECT name FROM sqlite_schema", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        Finalizer f{stmt};
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            const std::string_view n = name ? name : "";
            (n == "prefs" || n.starts_with("sqlite_autoindex_prefs") ? hasTable : hasOthers) = true;
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) return Fail(rc, error, "cannot read " + path);
    if (hasOthers) {
        error = path + " holds tables of something else";
        Close();
        return OpenStatus::Damaged;
    }
    if (hasTable && !ReadAll(rows, error, rc)) return Fail(rc, error, "cannot read " + path, true);
    int userVersion = 0;
    if (!ReadUserVersion(userVersion, rc)) return Fail(rc, error, "cannot read " + path);
    _heldValues = userVersion == 1;

    rc = sqlite3_prepare_v2(_db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        Finalizer f{stmt};
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) return Fail(rc, error, "cannot set up " + path);
    // Every commit reaches the disk before Flush returns.
    rc = sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !hasTable) rc = sqlite3_exec(_db, SCHEMA, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, error, "cannot set up " + path);

    const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
    rc = sqlite3_prepare_v3(_db,
                            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
                            " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, persistent, &_upsert, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(_db, "DELETE FROM prefs WHERE key = ?1", -1, persistent, &_delete, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(_db, "DELETE FROM prefs", -1, persistent, &_deleteAll, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, error, "cannot prepare writes to " + path);
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenStatus::Ok;
}

bool PrefsFile::ReadUserVersion(int& version, int& code) {
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(_db, "PRAGMA user_version", -1, &stmt, nullptr);
    if (code != SQLITE_OK) return false;
    Finalizer f{stmt};
    code = sqlite3_step(stmt);
    if (code != SQLITE_ROW) return false;
    version = sqlite3_column_int(stmt, 0);
    code = SQLITE_OK;
    return true;
}

bool PrefsFile::ReadAll(std::vector<PrefEntry>& rows, std::string& error, int& code) {
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(_db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    Finalizer f{stmt};
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        int keyBytes = sqlite3_column_bytes(stmt, 0);
        const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        PrefEntry entry;
        entry.key.assign(key ? key : "", static_cast<std::size_t>(keyBytes));
        if (kind && std::string_view(kind) == "int") {
            entry.value = static_cast<int>(sqlite3_column_int64(stmt, 2));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            int bytes = sqlite3_column_bytes(stmt, 2);
            entry.value = std::string(text ? text : "", static_cast<std::size_t>(bytes));
        }
        rows.push_back(std::move(entry));
    }
    if (code != SQLITE_DONE) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    code = SQLITE_OK;
    return true;
}

bool PrefsFile::Write(const PrefsBatch& batch, std::string& error) {
    if (!_db) {
        error = "no file is open";
        return false;
    }
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            error = sqlite3_errmsg(_db);
            return false;
        }
        return true;
    };
    bool ok = !batch.clearAll || run(_deleteAll);
    for (const auto& [key, value] : batch.changes) {
        if (!ok) break;
        if (!value) {
            sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = run(_delete);
            continue;
        }
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&*value)) {
            sqlite3_bind_text(_upsert, 2, "int", 3, SQLITE_STATIC);
            sqlite3_bind_int64(_upsert, 3, *i);
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(_upsert, 2, "text", 4, SQLITE_STATIC);
            sqlite3_bind_text(_upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = run(_upsert);
    }
    if (ok && batch.holdsValues != _heldValues)
        ok = Exec(batch.holdsValues ? "PRAGMA user_version = 1" : "PRAGMA user_version = 0", error);
    if (ok) ok = Exec("COMMIT", error);
    if (!ok && !sqlite3_get_autocommit(_db)) {
        std::string ignored;
        Exec("ROLLBACK", ignored);
        return false;
    }
    if (ok) {
        _heldValues = batch.holdsValues;
        Checkpoint();
    }
    return ok;
}

void PrefsFile::Checkpoint() {
    // The commit is safe in the journal already; folding it into the main file at once means
    // a journal lost or damaged later (a killed session, a copied folder) loses nothing.
    // A checkpoint that cannot run now is made by the next one; a passive one leaves the
    // journal file in place for the next commit to overwrite, which keeps a flush short.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void PrefsFile::Close() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_finalize(_deleteAll);
    _upsert = _delete = _deleteAll = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
    _heldValues = false;
}

}  // namespace platform
