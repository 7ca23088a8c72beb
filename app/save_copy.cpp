/*
 * Copies the store's files to a scratch folder, opens the copy there and hands its entries to the
 * caller's store.
 */
#include "app/save_copy.hpp"

#include <unistd.h>

#include <atomic>
#include <variant>

namespace app {

namespace fs = std::filesystem;

bool LoadSaveCopy(const fs::path& dataDir, platform::PreferenceStore& into, std::string& error) {
    const fs::path file = dataDir / platform::PreferenceStore::FILE_NAME;
    std::error_code ec;
    if (!fs::exists(file, ec)) return true;
    static std::atomic<int> copies{0};
    // The process id and a counter give each call a folder of its own, even when several run at
    // once.
    const fs::path scratch =
        fs::temp_directory_path(ec) / ("bankgame-save-copy-" + std::to_string(::getpid()) + "-" + std::to_string(++copies));
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    if (ec) {
        error = "no scratch folder for the copy: " + ec.message();
        return false;
    }
    // The journal goes along: it may hold commits not yet folded into the main file.
    for (const char* suffix : {"", "-wal"}) {
        const fs::path from = dataDir / (std::string(platform::PreferenceStore::FILE_NAME) + suffix);
        // A save without a journal is copied as the main file alone.
        if (!fs::exists(from, ec)) continue;
        fs::copy_file(from, scratch / from.filename(), ec);
        if (ec) {
            error = "cannot copy " + from.string() + ": " + ec.message();
            fs::remove_all(scratch, ec);
            return false;
        }
    }
    bool ok = true;
    {
        // Lives in a block of its own so that it is closed before its folder is removed.
        platform::PreferenceStore copy;
        if (!copy.Open(scratch)) {
            error = "the save in " + dataDir.string() + " cannot be read";
            ok = false;
        }
        for (const auto& entry : copy.Entries()) {
            // An entry that is not an int has to be a string; std::get would throw on another
            // type.
            if (const int* i = std::get_if<int>(&entry.value)) into.SetInt(entry.key, *i);
            else into.SetString(entry.key, std::get<std::string>(entry.value));
        }
    }
    fs::remove_all(scratch, ec);
    return ok;
}

}  // namespace app
