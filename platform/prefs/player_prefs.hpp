#pragma once
#include <string>
#include <string_view>

#include "platform/prefs/preference_store.hpp"

namespace platform {

// The game's static way to the preference store in use. With none attached (or after the
// attached one is destroyed) it works on a store kept in memory.
class PlayerPrefs {
public:
    // The store is not owned; null goes back to the in-memory store.
    static void Use(PreferenceStore* store);
    static PreferenceStore& store();
    // A store that ends stops being the one in use.
    static void Detach(const PreferenceStore* store);

    static int GetInt(std::string_view key, int defaultValue = 0) { return store().GetInt(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return store().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    // Flushes; false when the values are only in memory. Inside a SaveBatch the flush is
    // made when the batch ends.
    static bool Save() { return store().Flush(); }

    // Holds every Save of its lifetime back to one flush at its end: what a step of the game
    // changes together (a day's close) is never split by a kill between two commits.
    class SaveBatch {
    public:
        SaveBatch() : _store(&store()) { _store->BeginBatch(); }
        ~SaveBatch() { _store->EndBatch(); }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        PreferenceStore* _store;
    };
};

}  // namespace platform
