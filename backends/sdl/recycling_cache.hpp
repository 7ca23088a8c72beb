#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Values keyed by a string and a number, that stop costing heap allocations once warm: an
// evicted entry keeps its key's and its value's storage for the next one, and the index is
// an open-addressed table that grows only when more entries live at once than ever before.
// Values stay where they are until evicted, so a pointer to one holds until the next Evict.
template <class Value>
class RecyclingCache {
public:
    Value* Find(std::string_view text, std::uint32_t tag, std::uint64_t now) {
        if (_table.empty()) return nullptr;
        const std::size_t hash = Hash(text, tag);
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const std::uint32_t slot = _table[i];
            if (slot == EMPTY) return nullptr;
            Entry& e = _entries[slot];
            if (e.hash == hash && e.tag == tag && e.text == text) {
                e.lastUsed = now;
                return &e.value;
            }
        }
    }

    // A new entry for a key not in the cache. Its value may hold what an evicted one left:
    // the caller sets every field it reads.
    Value& Insert(std::string_view text, std::uint32_t tag, std::uint64_t now) {
        std::uint32_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(_entries.size());
            _entries.emplace_back();
            // Room to free every entry, taken while growing anyway so that evicting never allocates.
            if (_free.capacity() < _entries.size()) _free.reserve(_entries.size() * 2);
        }
        Entry& e = _entries[slot];
        e.text.assign(text);
        e.tag = tag;
        e.hash = Hash(text, tag);
        e.lastUsed = now;
        e.live = true;
        ++_live;
        if ((_live + 1) * 2 > _table.size()) Rehash(std::max<std::size_t>(64, _table.size() * 2));
        else Place(slot);
        return e.value;
    }

    // Drops every entry last used before `frame`.
    void EvictUsedBefore(std::uint64_t frame) {
        bool any = false;
        for (std::uint32_t slot = 0; slot < _entries.size(); ++slot) {
            Entry& e = _entries[slot];
            if (!e.live || e.lastUsed >= frame) continue;
            e.live = false;
            _free.push_back(slot);
            --_live;
            any = true;
        }
        if (any) Rehash(_table.size());
    }

    std::size_t size() const { return _live; }

private:
    static constexpr std::uint32_t EMPTY = UINT32_MAX;
    struct Entry {
        std::string text;
        std::uint32_t tag = 0;
        std::size_t hash = 0;
        std::uint64_t lastUsed = 0;
        bool live = false;
        Value value{};
    };

    static std::size_t Hash(std::string_view text, std::uint32_t tag) {
        return std::hash<std::string_view>{}(text) ^ (static_cast<std::size_t>(tag) * 0x9E3779B97F4A7C15ull);
    }
    std::size_t Mask() const { return _table.size() - 1; }

    void Place(std::uint32_t slot) {
        std::size_t i = _entries[slot].hash & Mask();
        while (_table[i] != EMPTY) i = (i + 1) & Mask();
        _table[i] = slot;
    }

    void Rehash(std::size_t size) {
        _table.assign(size, EMPTY);
        for (std::uint32_t slot = 0; slot < _entries.size(); ++slot)
            if (_entries[slot].live) Place(slot);
    }

    std::deque<Entry> _entries;  // a deque keeps values in place as it grows
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _table;  // power-of-two size, at most half full
    std::size_t _live = 0;
};

}  // namespace platform
