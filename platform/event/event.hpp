#pragma once
#include <bit>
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
//  - Adding and ending a token cost the same whatever the number of listeners; removed places
//    are reused, so a warm event allocates nothing for a listener that fits std::function.
// Like the rest of the engine it belongs to one thread.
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

    Event() : _state(new State(&_live)) {}
    // A listener may destroy the event's owner mid-raise: the list then lives on until the
    // raise ends, counting on its own.
    ~Event() {
        if (_state->raising > 0)
            _state->Orphan(_live);
        else
            _state->End();
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener whose lifetime is the returned token.
    // (Templates, so that a lambda is stored straight into its place.)
    template <class F>
    [[nodiscard]] Subscription Add(F&& cb) {
        return Add(Key{}, std::forward<F>(cb));
    }
    template <class F>
    [[nodiscard]] Subscription Add(Key key, F&& cb) {
        std::uint64_t id = _state->Append(key, std::forward<F>(cb));
        return Subscription(_state, id);
    }
    // Adds a listener that stays until Remove(key) (or forever).
    template <class F>
    void AddKeyed(Key key, F&& cb) {
        _state->Append(key, std::forward<F>(cb));
    }
    void Remove(Key key) { _state->RemoveLatest(key); }

    // Most events have no listener most of the time: that answer is one load, inlined at the caller.
    void Raise(Args... args) {
        if (_live == 0) [[likely]]
            return;
        RaiseListeners(_state, args...);
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t ListenerCount() const { return _live; }

private:
    enum class Life : std::uint8_t {
        Free,     // not listed
        Live,     // listed and called
        Removed,  // removed by key: raises begun before `removedAt` still call it
        Dead,     // token ended: never called again; listed until the next compaction
    };
    // A listener's place. Places are reused, so a token names one by index and generation;
    // one that has ended is only freed when the order is compacted, never during a raise.
    struct Slot {
        Callback cb;
        std::uint64_t removedAt = 0;  // serial of a keyed removal; raises begun before it still call
        Life life = Life::Free;
        std::uint32_t index = 0;
        std::uint32_t generation = 1;
        Key key;
    };

    struct State final : ListenerList {
        // Places in chunks of 4, 8, 16, ... that never move: a listener may add others mid-call.
        std::vector<std::unique_ptr<Slot[]>> chunks;
        std::uint32_t slotCount = 0;
        std::vector<std::uint32_t> freeSlots;
        std::vector<Slot*> order;  // slots in the order added, retired ones until compaction
        std::vector<Slot*> retiredMidRaise;
        std::size_t* liveCount;  // the event's own count while it exists
        std::size_t orphanLive = 0;
        std::size_t retired = 0;  // retired slots still in `order`
        std::uint64_t serial = 0;
        int raising = 0;
        bool orphaned = false;

        explicit State(std::size_t* live) : liveCount(live) {}
        // Listeners end with their event, whatever tokens remain; the tokens keep only the
        // closed list. May free the list.
        void End() {
            decltype(order)().swap(order);
            decltype(freeSlots)().swap(freeSlots);
            decltype(retiredMidRaise)().swap(retiredMidRaise);
            decltype(chunks)().swap(chunks);
            slotCount = 0;
            Close();
        }

        void Orphan(std::size_t live) {
            orphanLive = live;
            liveCount = &orphanLive;
            orphaned = true;
        }

        static constexpr std::uint32_t FIRST_CHUNK = 4;
        static constexpr std::size_t MIN_RETIRED_TO_COMPACT = 8;
        static std::size_t ChunkOf(std::uint32_t index) {
            return static_cast<std::size_t>(std::bit_width(index + FIRST_CHUNK)) - std::bit_width(FIRST_CHUNK);
        }
        Slot& At(std::uint32_t index) {
            const std::size_t chunk = ChunkOf(index);
            return chunks[chunk][index + FIRST_CHUNK - (FIRST_CHUNK << chunk)];
        }
        static std::uint64_t Id(const Slot& s) { return (static_cast<std::uint64_t>(s.generation) << 32) | s.index; }

        template <class F>
        std::uint64_t Append(Key key, F&& cb) {
            std::uint32_t index;
            if (!freeSlots.empty()) {
                index = freeSlots.back();
                freeSlots.pop_back();
            } else {
                index = slotCount++;
                if (ChunkOf(index) == chunks.size()) chunks.push_back(std::make_unique<Slot[]>(FIRST_CHUNK << chunks.size()));
                At(index).index = index;
            }
            Slot& s = At(index);
            Store(s.cb, index, std::forward<F>(cb));
            s.key = key;
            s.removedAt = 0;
            s.life = Life::Live;
            order.push_back(&s);
            ++*liveCount;
            return Id(s);
        }
        // Builds the listener straight into its (empty) place rather than through std::function's
        // assignment, whose temporary and swap cost more than the rest of adding it.
        template <class F>
        void Store(Callback& place, std::uint32_t index, F&& cb) {
            std::destroy_at(&place);
            try {
                std::construct_at(&place, std::forward<F>(cb));
            } catch (...) {
                std::construct_at(&place);
                freeSlots.push_back(index);
                throw;
            }
        }
        // Keyed removal searches from the end: keyed listeners are few and long-lived.
        void RemoveLatest(Key key) {
            for (auto it = order.rbegin(); it != order.rend(); ++it) {
                Slot& s = **it;
                if (s.life == Life::Live && s.key == key) {
                    s.life = Life::Removed;
                    s.removedAt = ++serial;
                    Retire(s);
                    return;
                }
            }
        }
        void Drop(std::uint64_t id) override {
            const auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
            if (index >= slotCount) return;
            Slot& s = At(index);
            if (Id(s) != id || s.life == Life::Free || s.life == Life::Dead) return;
            const bool wasLive = s.life == Life::Live;
            s.life = Life::Dead;
            if (wasLive) Retire(s);
        }
        // Out of the list from now on; its callback ends at once unless a raise may be in it.
        void Retire(Slot& s) {
            --*liveCount;
            ++retired;
            if (raising > 0) {
                retiredMidRaise.push_back(&s);
                return;
            }
            s.cb = nullptr;
            MaybeCompact();
        }
        // Compacting costs the list's length and waits for as many retirements (and a few at
        // least, for short lists): constant per removal.
        void MaybeCompact() {
            if (raising > 0 || retired < MIN_RETIRED_TO_COMPACT || retired * 2 < order.size()) return;
            std::size_t kept = 0;
            for (Slot* slot : order) {
                Slot& s = *slot;
                if (s.life == Life::Live) {
                    order[kept++] = slot;
                    continue;
                }
                s.cb = nullptr;
                s.life = Life::Free;
                ++s.generation;
                freeSlots.push_back(s.index);
            }
            order.resize(kept);
            retired = 0;
        }
        // Ends the raise; the last thing the raise does, since an orphaned list frees itself here.
        void EndRaise() {
            if (--raising > 0 || (retired == 0 && !orphaned)) return;
            for (Slot* slot : retiredMidRaise) slot->cb = nullptr;
            retiredMidRaise.clear();
            if (orphaned) {
                End();
                return;
            }
            MaybeCompact();
        }
        void Raise(Args... args) {
            const std::size_t count = order.size();
            const std::uint64_t start = ++serial;
            ++raising;
            struct Guard {
                State* s;
                ~Guard() { s->EndRaise(); }
            } guard{this};
            for (std::size_t i = 0; i < count; ++i) {
                Slot& e = *order[i];
                if (e.life != Life::Live && (e.life == Life::Dead || e.removedAt < start)) [[unlikely]]
                    continue;
                e.cb(args...);
            }
        }
    };

    [[gnu::noinline]] static void RaiseListeners(State* state, Args... args) { state->Raise(args...); }

    std::size_t _live = 0;  // listeners neither removed nor dropped
    State* _state;          // owned; outlives the event only while a raise is in it
};

}  // namespace platform
