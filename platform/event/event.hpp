#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/event/subscription.hpp"

namespace platform {

// An ordered list of listeners with a payload.
//  - Add appends (the same listener twice runs twice).
//  - Remove(key) drops the most recently added entry with that key; unknown keys do nothing.
//  - Raise calls a snapshot of the list taken when the raise starts, in order: entries added
//    or removed during a raise take effect from the next raise.
//  - An entry whose Subscription ended is never called again, not even by a raise in progress,
//    because its owner may be gone.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    // Identifies a listener for Remove: usually the owner object and a method tag.
    struct Key {
        const void* owner = nullptr;
        const void* tag = nullptr;
        bool operator==(const Key&) const = default;
    };

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener whose lifetime is the returned token.
    [[nodiscard]] Subscription Add(Callback cb) { return Add(Key{}, std::move(cb)); }
    [[nodiscard]] Subscription Add(Key key, Callback cb) {
        std::uint64_t id = _state->Append(key, std::move(cb));
        return Subscription(std::weak_ptr<ListenerList>(_state), id);
    }
    // Adds a listener that stays until Remove(key) (or forever).
    void AddKeyed(Key key, Callback cb) { _state->Append(key, std::move(cb)); }
    void Remove(Key key) { _state->RemoveLatest(key); }

    void Raise(Args... args) {
        if (_state->entries.empty()) return;
        auto keep = _state;  // a listener may destroy this event's owner mid-raise
        keep->Raise(args...);
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t ListenerCount() const { return _state->LiveCount(); }

private:
    struct Entry {
        std::uint64_t id;
        Key key;
        Callback cb;
        std::uint64_t removedAt = 0;  // serial of the removal; raises begun before it still call
        bool dead = false;            // token ended: never call
    };

    struct State final : ListenerList {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 1;
        std::uint64_t serial = 0;
        int raising = 0;
        bool needsCompact = false;

        std::uint64_t Append(Key key, Callback cb) {
            std::uint64_t id = nextId++;
            entries.push_back(std::make_unique<Entry>(Entry{id, key, std::move(cb)}));
            return id;
        }
        bool Live(const Entry& e) const { return !e.dead && e.removedAt == 0; }
        void RemoveLatest(Key key) {
            for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
                Entry& e = **it;
                if (Live(e) && e.key == key) {
                    e.removedAt = ++serial;
                    Retire();
                    return;
                }
            }
        }
        void Drop(std::uint64_t id) override {
            for (auto& e : entries) {
                if (e->id == id) {
                    e->dead = true;
                    Retire();
                    return;
                }
            }
        }
        void Retire() {
            if (raising > 0) needsCompact = true;
            else Compact();
        }
        void Compact() {
            std::erase_if(entries, [this](const std::unique_ptr<Entry>& e) { return !Live(*e); });
            needsCompact = false;
        }
        void Raise(Args... args) {
            const std::size_t count = entries.size();
            if (count == 0) return;
            const std::uint64_t start = ++serial;
            ++raising;
            struct Guard {
                State* s;
                ~Guard() {
                    if (--s->raising == 0 && s->needsCompact) s->Compact();
                }
            } guard{this};
            for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
                Entry* e = entries[i].get();
                if (e->dead || (e->removedAt != 0 && e->removedAt < start)) continue;
                e->cb(args...);
            }
        }
        std::size_t LiveCount() const {
            std::size_t n = 0;
            for (auto& e : entries) n += Live(*e) ? 1 : 0;
            return n;
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace platform
