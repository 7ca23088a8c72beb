/*
 * Drives started coroutines, each kept as an entry whose leaf is the innermost routine of a chain
 * linked by parent handles. Start runs an entry to its first wait, and the two step methods resume
 * it once that wait is over, all through Advance. Stopped entries are erased only when the
 * outermost start or step ends, so the loops' indices and references hold while routines start or
 * stop others.
 */
#include "platform/routine/routine_runner.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace platform {

// The coroutine then goes on to its final suspend, so a parent awaiting it resumes as if it had
// returned normally.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
    done = true;
}

RoutineRunner::~RoutineRunner() {
    for (auto& e : _entries) DestroyChain(e->leaf);
}

void RoutineRunner::DestroyChain(Routine::Handle leaf) {
    while (leaf) {
        // Read first, because the link lives in the frame about to be destroyed.
        Routine::Handle parent = leaf.promise().parent;
        leaf.destroy();
        leaf = parent;
    }
}

RoutineId RoutineRunner::Start(Handle owner, Routine routine, std::uint64_t frame) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = RoutineId{_nextId++};
    entry->owner = owner;
    entry->leaf = routine.Release();
    entry->startFrame = frame;
    Entry* e = entry.get();
    _entries.push_back(std::move(entry));
    // Copied now, since a routine that ends at once may have its entry erased by Compact below.
    RoutineId id = e->id;
    ++_stepping;
    Advance(*e, frame);  // runs at once up to its first wait
    --_stepping;
    if (_stepping == 0) Compact();
    return id;
}

void RoutineRunner::Advance(Entry& e, std::uint64_t frame) {
    e.running = true;
    for (;;) {
        // A routine stopped while it runs is only marked, as its frame cannot be destroyed while
        // executing. It goes on to its next suspension, and the chain is destroyed after the loop.
        if (e.stopped) break;
        e.leaf.resume();
        auto& p = e.leaf.promise();
        if (p.done) {
            Routine::Handle parent = p.parent;
            e.leaf.destroy();
            e.leaf = parent;
            if (!parent) {
                e.stopped = true;
                break;
            }
            parent.promise().child = {};
            continue;  // the caller goes on in the same frame
        }
        if (p.wait.kind == WaitRequest::Kind::Child) {
            e.leaf = p.child;
            continue;  // a nested routine runs at once up to its first wait
        }
        // Each wait counts from the frame it began on: two frames requested on frame 10 end on
        // frame 12.
        e.startFrame = frame;
        e.remaining = p.wait.seconds;
        break;
    }
    e.running = false;
    if (e.stopped && e.leaf) {
        DestroyChain(e.leaf);
        e.leaf = {};
    }
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : _entries) {
        if (e->id == id && !e->stopped) {
            e->stopped = true;
            if (!e->running && e->leaf) {
                DestroyChain(e->leaf);
                e->leaf = {};
            }
        }
    }
}

void RoutineRunner::StopOwner(Handle owner) {
    for (auto& e : _entries) {
        if (e->owner == owner && !e->stopped) {
            e->stopped = true;
            if (!e->running && e->leaf) {
                DestroyChain(e->leaf);
                e->leaf = {};
            }
        }
    }
}

void RoutineRunner::StopAll() {
    for (auto& e : _entries) Stop(e->id);
}

bool RoutineRunner::Running(RoutineId id) const {
    for (auto& e : _entries)
        if (e->id == id) return !e->stopped;
    return false;
}

std::size_t RoutineRunner::Count() const {
    std::size_t n = 0;
    for (auto& e : _entries) n += e->stopped ? 0 : 1;
    return n;
}

void RoutineRunner::StepUpdate(std::uint64_t frame, double dt, double udt) {
    ++_stepping;
    // Fixed up front, so routines started during this pass are not stepped by it.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        if (e.stopped || e.running || frame <= e.startFrame) continue;
        auto& w = e.leaf.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case WaitRequest::Kind::Frames:
                ready = frame >= e.startFrame + static_cast<std::uint64_t>(w.frames);
                break;
            case WaitRequest::Kind::Seconds:
                // With steps of 0.02, a wait of 0.05 leaves 0.03, 0.01, then -0.01 and resumes on
                // the third; the overshoot is not carried into the next wait. The small tolerance
                // absorbs rounding.
                e.remaining -= w.unscaled ? udt : dt;
                ready = e.remaining <= 1e-9;
                break;
            case WaitRequest::Kind::Until:
                ready = !w.until || w.until();
                break;
            // StepEndOfFrame handles the first kind, and a leaf never rests on the second because
            // Advance descends into the child.
            case WaitRequest::Kind::EndOfFrame:
            case WaitRequest::Kind::Child:
                break;
        }
        if (ready) Advance(e, frame);
    }
    --_stepping;
    if (_stepping == 0) Compact();
}

void RoutineRunner::StepEndOfFrame(std::uint64_t frame) {
    ++_stepping;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        // No start frame check here, so a wait begun earlier in this frame ends in this frame.
        if (e.stopped || e.running) continue;
        if (e.leaf.promise().wait.kind == WaitRequest::Kind::EndOfFrame) Advance(e, frame);
    }
    --_stepping;
    if (_stepping == 0) Compact();
}

void RoutineRunner::Compact() {
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
}

}  // namespace platform
