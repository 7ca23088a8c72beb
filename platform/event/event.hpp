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
//  - Adding and removing cost the same whatever the number of listeners; removed places are
//    reused, so a warm event allocates nothing for a listener that fits std::function.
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
        if (_state->order.empty()) return;
        auto keep = _state;  // a listener may destroy this event's owner mid-raise
        keep->Raise(args...);
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t ListenerCount() const { return _state->live; }

private:
    // A listener's place. Places are reused, so a token names one by index and generation;
    // one that has ended is only freed when the order is compacted, never during a raise.
    struct Slot {
        Callback cb;
        Key key;
        std::uint32_t index = 0;
        std::uint32_t generation = 1;
        std::uint64_t removedAt = 0;  // serial of a keyed removal; raises begun before it still call
        bool inOrder = false;         // listed in `order` (live or waiting for compaction)
        bool live = false;            // neither removed nor dropped
        bool dead = false;            // token ended: never call
    };

    struct State final : ListenerList {
        std::vector<std::unique_ptr<Slot>> slots;  // stable addresses: a listener may add others mid-call
        std::vector<std::uint32_t> freeSlots;
        std::vector<Slot*> order;  // slots in the order added, retired ones until compaction
        std::vector<Slot*> retiredMidRaise;
        std::size_t live = 0;
        std::size_t retired = 0;  // retired slots still in `order`
        std::uint64_t serial = 0;
        int raising = 0;

        static std::uint64_t Id(const Slot& s) { return (static_cast<std::uint64_t>(s.generation) << 32) | s.index; }

        std::uint64_t Append(Key key, Callback cb) {
            std::uint32_t index;
            if (!freeSlots.empty()) {
                index = freeSlots.back();
                freeSlots.pop_back();
            } else {
                index = static_cast<std::uint32_t>(slots.size());
                slots.push_back(std::make_unique<Slot>());
                slots.back()->index = index;
            }
            Slot& s = *slots[index];
            s.cb = std::move(cb);
            s.key = key;
            s.removedAt = 0;
            s.inOrder = s.live = true;
            s.dead = false;
            order.push_back(&s);
            ++live;
            return Id(s);
        }
        void RemoveLatest(Key key) {
            for (auto it = order.rbegin(); it != order.rend(); ++it) {
                Slot& s = **it;
                if (s.live && s.key == key) {
                    s.removedAt = ++serial;
                    Retire(s);
                    return;
                }
            }
        }
        void Drop(std::uint64_t id) override {
            const auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
            if (index >= slots.size()) return;
            Slot& s = *slots[index];
            if (!s.inOrder || s.dead || Id(s) != id) return;
            s.dead = true;
            if (s.live) Retire(s);
        }
        // Out of the list from now on; its callback ends at once unless a raise may be in it.
        void Retire(Slot& s) {
            s.live = false;
            --live;
            ++retired;
            if (raising > 0) {
                retiredMidRaise.push_back(&s);
                return;
            }
            s.cb = nullptr;
            MaybeCompact();
        }
        // Compacting costs the list's length and waits for as many retirements: constant per removal.
        void MaybeCompact() {
            if (raising > 0 || retired * 2 < order.size()) return;
            std::size_t kept = 0;
            for (Slot* slot : order) {
                Slot& s = *slot;
                if (s.live) {
                    order[kept++] = slot;
                    continue;
                }
                s.cb = nullptr;
                s.inOrder = false;
                ++s.generation;
                freeSlots.push_back(s.index);
            }
            order.resize(kept);
            retired = 0;
        }
        void Raise(Args... args) {
            const std::size_t count = order.size();
            if (count == 0) return;
            const std::uint64_t start = ++serial;
            ++raising;
            struct Guard {
                State* s;
                ~Guard() {
                    if (--s->raising > 0) return;
                    for (Slot* slot : s->retiredMidRaise) slot->cb = nullptr;
                    s->retiredMidRaise.clear();
                    s->MaybeCompact();
                }
            } guard{this};
            for (std::size_t i = 0; i < count; ++i) {
                Slot& e = *order[i];
                if (e.dead || (!e.live && e.removedAt < start)) continue;
                e.cb(args...);
            }
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace platform
