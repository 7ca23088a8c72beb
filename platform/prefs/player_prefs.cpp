/*
 * Holds the store pointer behind the static calls, with an in-memory store as fallback.
 */
#include "platform/prefs/player_prefs.hpp"

namespace platform {
namespace {
PreferenceStore& MemoryStore() {
    static PreferenceStore memory;
    return memory;
}
PreferenceStore* g_store = nullptr;
}  // namespace

void PlayerPrefs::Use(PreferenceStore* store) { g_store = store; }

void PlayerPrefs::Detach(const PreferenceStore* store) {
    // A store already replaced must not unhook its successor when it ends.
    if (g_store == store) g_store = nullptr;
}

PreferenceStore& PlayerPrefs::store() { return g_store ? *g_store : MemoryStore(); }

}  // namespace platform
