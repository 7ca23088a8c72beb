/*
 * Plays tweens and sequences by turning frame time into eased values and timeline positions. Step
 * hands time to Forward, which splits it into loops; ApplyAt then writes a track's value or moves
 * a sequence's playhead, and MovePlayhead passes the time on to children through MoveChild,
 * Forward and GoBack. Records sit in a pool addressed by index and serial. Killing only marks a
 * record and queues it in _ended; the slot is reset and reused when the outermost Busy guard ends.
 * Callbacks, getters and setters may kill tweens, so playing code checks Live again after running
 * them.
 */
#include "platform/tween/tween_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/log/log.hpp"

namespace platform {
namespace {

// Serials are unique across every world of the process, so a handle kept from an earlier
// world can never name a tween of a later one.
std::uint32_t g_lastSerial = 0;
// The second increment skips 0 when the counter wraps from 4294967295, because Find treats serial
// 0 as no tween.
std::uint32_t NextSerial() {
    if (++g_lastSerial == 0) ++g_lastSerial;
    return g_lastSerial;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Negative, infinite and NaN times are bad input: one log line, then 0.
double CheckedTime(double seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning(std::string("tween ") + what + " " + Number(seconds) + " is not a time of 0 s or more; using 0");
    return 0;
}

}  // namespace

TweenSystem::TweenSystem() {
    _records.reserve(64);
    _running.reserve(64);
    _free.reserve(64);
    _ended.reserve(64);
}

TweenSystem::~TweenSystem() = default;

TweenSystem::Busy::~Busy() {
    // Only the outermost guard recycles. Callers further up the stack may still hold a Record
    // reference while the depth is above 0.
    if (--system->_depth == 0 && !system->_ended.empty()) system->Recycle();
}

TweenSystem& TweenSystem::Instance() { return World::Get().System<TweenSystem>(); }

TweenSystem* TweenSystem::Current() { return World::Exists() ? World::Get().FindSystem<TweenSystem>() : nullptr; }

void TweenSystem::OnPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::AfterUpdate) return;
    const TimeState& t = world.time();
    Step(t.deltaTime, t.unscaledDeltaTime, t.frameCount);
}

// ---- records --------------------------------------------------------------------------

TweenSystem::Record& TweenSystem::Allocate(const Object& target) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        // Each record is its own heap object, so a Record& stays valid when a callback creates
        // tweens and _records has to grow.
        _records.push_back(std::make_unique<Record>());
        _records.back()->index = index;
    }
    Record& r = *_records[index];
    r.serial = NextSerial();
    r.alive = true;
    r.target = target.handle();
    // Step skips a record until the frame number is greater than this one.
    r.createdFrame = World::Exists() ? World::Get().time().frameCount : 0;
    _running.push_back(index);
    return r;
}

TweenId TweenSystem::Create(const Object& target, std::unique_ptr<TweenTrack> track, float duration) {
    const double length = CheckedTime(duration, "duration");
    Record& r = Allocate(target);
    r.track = std::move(track);
    r.duration = length;
    return {r.index, r.serial};
}

TweenId TweenSystem::CreateSequence(const Object& target) {
    Record& r = Allocate(target);
    r.isSequence = true;
    // Linear keeps the playhead equal to played time, so the children run at their own pace unless
    // the caller eases the whole sequence.
    r.ease = Ease::Linear;
    return {r.index, r.serial};
}

TweenSystem::Record* TweenSystem::Find(TweenId id) {
    if (id.serial == 0 || id.index >= _records.size()) return nullptr;
    // Alive fails for a killed record that still waits in _ended, and the serial fails for a slot
    // that has since been given to another tween. A record whose target is gone is still found
    // until something kills it.
    Record& r = *_records[id.index];
    return r.alive && r.serial == id.serial ? &r : nullptr;
}

const TweenSystem::Record* TweenSystem::Find(TweenId id) const {
    return const_cast<TweenSystem*>(this)->Find(id);
}

TweenSystem::Record* TweenSystem::Child(const Item& item) {
    if (item.child == NONE) return nullptr;
    Record& c = *_records[item.child];
    // A child can be killed through its own id and its slot reused while the item remains, hence
    // the serial check.
    return c.alive && c.serial == item.childSerial ? &c : nullptr;
}

// Settings that shape the timeline only make sense before the tween has started and while it
// is not yet laid out in a sequence.
TweenSystem::Record* TweenSystem::Unstarted(TweenId id, const char* what) {
    Record* r = Find(id);
    if (!r) return nullptr;
    if (r->started) {
        Log::Warning(std::string("tween already started: ") + what + " ignored");
        return nullptr;
    }
    if (r->parent != NONE) {
        Log::Warning(std::string("tween already placed in a sequence: ") + what + " ignored");
        return nullptr;
    }
    return r;
}

bool TweenSystem::TargetAlive(const Record& r) { return HandleTable::Resolve(r.target) != nullptr; }

double TweenSystem::Total(const Record& r) {
    // Total time over all loops without the delay: duration 2 with 3 loops gives 6.
    return r.loops < 0 ? std::numeric_limits<double>::infinity() : r.duration * r.loops;
}

double TweenSystem::Position(const Record& r) const {
    // A finished tween has all loops counted and loopPosition still at duration, so the sum would
    // be one loop too long: with duration 2 and 3 loops it gives 3 * 2 + 2 = 8 rather than 6.
    return r.completed ? Total(r) : r.completedLoops * r.duration + r.loopPosition;
}

void TweenSystem::Recycle() {
    ++_depth;  // resetting a record ends its callbacks, whose captures may call back in here
    // Entries leave _running before their slots become free. Allocate pushes a reused index again,
    // and a stale entry would then list it twice.
    std::erase_if(_running, [this](std::uint32_t i) {
        const Record& r = *_records[i];
        return !r.alive || r.parent != NONE;
    });
    // The list is read afresh on every pass because destroying a callback's captures can kill more
    // tweens and add to it.
    while (!_ended.empty()) {
        const std::uint32_t index = _ended.back();
        _ended.pop_back();
        *_records[index] = Record();
        _records[index]->index = index;
        // Freed only after the reset, so a capture that creates a tween while it is destroyed
        // cannot be given this slot halfway through.
        _free.push_back(index);
    }
    --_depth;
}

// ---- queries --------------------------------------------------------------------------

bool TweenSystem::IsActive(TweenId id) const {
    // A nested tween is active only while every sequence around it is live too. KillRecord ends
    // children together with their sequence, so a live child's parent index does not point at a
    // reused slot.
    const Record* r = Find(id);
    for (; r; r = r->parent == NONE ? nullptr : _records[r->parent].get()) {
        if (!Live(*r)) return false;
        if (r->parent == NONE) return true;
    }
    return false;
}

bool TweenSystem::IsPlaying(TweenId id) const {
    // A tween waiting out its delay counts as playing, while a paused sequence makes the tweens
    // inside it read as not playing.
    if (!IsActive(id)) return false;
    for (const Record* r = Find(id); r; r = r->parent == NONE ? nullptr : _records[r->parent].get())
        if (r->paused) return false;
    return true;
}

float TweenSystem::Duration(TweenId id) const {
    const Record* r = Find(id);
    return r ? static_cast<float>(r->duration) : 0.0f;
}

float TweenSystem::Elapsed(TweenId id) const {
    const Record* r = Find(id);
    return r ? static_cast<float>(Position(*r)) : 0.0f;
}

int TweenSystem::CompletedLoops(TweenId id) const {
    const Record* r = Find(id);
    return r ? r->completedLoops : 0;
}

std::size_t TweenSystem::ActiveCount() const {
    std::size_t n = 0;
    // _running can still hold killed or newly nested records until the next Recycle, so both are
    // filtered out. A sequence counts as one, whatever it contains.
    for (std::uint32_t i : _running) {
        const Record& r = *_records[i];
        n += r.parent == NONE && Live(r) ? 1 : 0;
    }
    return n;
}

bool TweenSystem::IsTweening(const Object& target) const {
    const Handle h = target.handle();
    // Searches the whole pool because nested tweens are dropped from _running.
    for (const auto& r : _records)
        if (r->alive && r->target == h) return true;
    return false;
}

// ---- settings -------------------------------------------------------------------------

void TweenSystem::SetEase(TweenId id, Ease ease) {
    // Allowed at any time: the next apply uses the new curve, so a tween in mid-flight can jump to
    // a different value.
    if (Record* r = Find(id)) r->ease = ease;
}

void TweenSystem::SetDelay(TweenId id, float seconds) {
    // The delay counts down before the tween starts, so it can still be replaced while it is
    // running out.
    if (Record* r = Unstarted(id, "delay")) r->delayLeft = CheckedTime(seconds, "delay");
}

void TweenSystem::SetLoops(TweenId id, int loops, LoopType type) {
    Record* r = Unstarted(id, "loops");
    if (!r) return;
    if (loops < -1) {
        Log::Warning("tween loops " + std::to_string(loops) + " is below -1 (forever); playing once");
        loops = 1;
    }
    // 0 is taken as one loop, and -1 is kept as endless.
    r->loops = loops == 0 ? 1 : loops;
    r->loopType = type;
}

void TweenSystem::SetIgnoreTimeScale(TweenId id, bool ignore) {
    // Step reads this on top-level records only; a nested tween runs on the clock of its sequence.
    if (Record* r = Find(id)) r->ignoreTimeScale = ignore;
}

void TweenSystem::SetRelative(TweenId id, bool relative) {
    if (Record* r = Unstarted(id, "relative end")) r->relative = relative;
}

void TweenSystem::From(TweenId id, bool relative) {
    Record* r = Find(id);
    if (!r) return;
    if (r->started || r->reversed || !r->track) {
        Log::Warning("tween cannot be turned into a from-tween: it has started, is reversed already or moves no value");
        return;
    }
    // The step below calls the getter and setter, which must not run for a destroyed target.
    if (!TargetAlive(*r)) return;
    Busy busy(this);
    // Set before the track writes the start value, so a setter that calls From on the same tween
    // is refused.
    r->reversed = true;
    r->track->ReverseToFrom(relative);
}

void TweenSystem::SetCallback(TweenId id, TweenCallback which, std::function<void()> callback) {
    Record* r = Find(id);
    if (!r) return;
    switch (which) {
        case TweenCallback::Start: r->onStart = std::move(callback); break;
        case TweenCallback::Update: r->onUpdate = std::move(callback); break;
        case TweenCallback::StepComplete: r->onStepComplete = std::move(callback); break;
        case TweenCallback::Complete: r->onComplete = std::move(callback); break;
        case TweenCallback::Kill: r->onKill = std::move(callback); break;
    }
}

void TweenSystem::SetPaused(TweenId id, bool paused) {
    if (Record* r = Find(id)) r->paused = paused;
}

// ---- playing --------------------------------------------------------------------------

void TweenSystem::Invoke(std::function<void()>& slot) {
    if (!slot) return;
    // The slot lives inside a record and is written again after the call, so the record must not
    // be reset even if the callback kills its tween.
    Busy busy(this);
    // Run a moved-out copy: the callback may replace its own slot.
    std::function<void()> running = std::move(slot);
    // A moved-from std::function has an unspecified state. Clearing it makes a re-entrant Invoke
    // return at once and lets the last line see whether a new callback was set.
    slot = nullptr;
    running();
    if (!slot) slot = std::move(running);
}

bool TweenSystem::Fire(Record& r, std::function<void()>& callback) {
    Invoke(callback);
    // False means the tween ended or lost its target, and the caller must stop working on it.
    return Live(r);
}

void TweenSystem::Begin(Record& r) {
    // Set first, so the getter and onStart can no longer change settings that Unstarted protects.
    r.started = true;
    if (r.track && !r.reversed) r.track->Capture(r.relative);
    if (Live(r)) Fire(r, r.onStart);
}

void TweenSystem::ApplyAt(Record& r, int loop, double position) {
    const double length = r.duration;
    // Odd loops of a yoyo are mirrored: with duration 2, position 0.5 of loop 1 is read as 1.5, a
    // fraction of 0.75.
    const bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double p = backwards ? length - position : position;
    if (r.isSequence) {
        double playhead = length > 0 ? p : 0;
        // An overshooting curve can put the playhead before 0 or past the end; MoveChild clamps
        // what reaches each child.
        if (length > 0 && r.ease != Ease::Linear)
            playhead = Evaluate(r.ease, static_cast<float>(p / length)) * length;
        MovePlayhead(r, playhead);
        return;
    }
    if (!r.track || !TargetAlive(r)) return;
    // Zero length would divide by zero, so the value goes straight to the end, or to the start on
    // a backwards loop.
    const float fraction = length > 0 ? static_cast<float>(p / length) : (backwards ? 0.0f : 1.0f);
    r.track->Apply(Evaluate(r.ease, fraction));
}

void TweenSystem::Forward(Record& r, double delta) {
    if (!r.started) {
        Begin(r);
        if (!Live(r)) return;
    }
    // Only GoBack clears this flag, so further time or a repeated completion does not fire the
    // callbacks again.
    if (r.completed) return;
    const bool forever = r.loops < 0;
    // Counted loops collapse into one apply of the last loop. Two yoyo loops therefore apply loop
    // 1, which runs backwards and leaves the start value, and onStepComplete fires once.
    if (r.duration <= 0) {
        // A zero-length tween plays one loop per move, or all of its loops when they are counted.
        ApplyAt(r, forever ? r.completedLoops : r.loops - 1, 0);
        if (!Live(r)) return;
        if (forever) {
            ++r.completedLoops;
            if (Fire(r, r.onUpdate)) Fire(r, r.onStepComplete);
            return;
        }
        r.completedLoops = r.loops;
        r.completed = true;
        if (Fire(r, r.onUpdate) && Fire(r, r.onStepComplete)) Fire(r, r.onComplete);
        return;
    }
    // One move can cross several loops. With duration 2, loopPosition 1.5 and delta 3, it uses 0.5
    // to end loop 0, 2 to end loop 1, and stops at 0.5 in loop 2. onStepComplete fires twice,
    // onUpdate once.
    double remaining = delta;
    for (;;) {
        const double space = r.duration - r.loopPosition;
        if (remaining < space) {
            r.loopPosition += remaining;
            ApplyAt(r, r.completedLoops, r.loopPosition);
            if (Live(r)) Fire(r, r.onUpdate);
            return;
        }
        remaining -= space;
        r.loopPosition = r.duration;
        // The exact end is applied for each loop crossed, so a linear sequence reaches its last
        // items even when a long frame jumps past them.
        ApplyAt(r, r.completedLoops, r.duration);
        if (!Live(r)) return;
        ++r.completedLoops;
        if (!forever && r.completedLoops >= r.loops) {
            // Set before the callbacks, so one that completes this tween again finds nothing left
            // to play.
            r.completed = true;
            if (Fire(r, r.onUpdate) && Fire(r, r.onStepComplete)) Fire(r, r.onComplete);
            return;
        }
        if (!Fire(r, r.onStepComplete)) return;
        r.loopPosition = 0;
        // A yoyo sequence needs no rewind, since its next loop walks the playhead back from where
        // it stands.
        if (r.isSequence && r.loopType == LoopType::Restart) {
            Rewind(r);
            if (!Live(r)) return;
        }
        // The time ended exactly on a loop boundary. A plain tween keeps showing the old loop's
        // end value until its next move.
        if (remaining <= 0) {
            Fire(r, r.onUpdate);
            return;
        }
    }
}

// Jumps to an absolute time over all loops and fires only onUpdate of this record, not its step or
// completion callbacks.
void TweenSystem::GoBack(Record& r, double position) {
    if (!r.started) return;
    r.completed = false;
    int loop = 0;
    double at = 0;
    if (r.duration > 0) {
        const int last = std::max(1, r.loops) - 1;
        // With duration 2 and 3 loops, position 3.5 gives loop 1 at 1.5. The clamp keeps the index
        // within the counted loops.
        loop = std::clamp(static_cast<int>(std::floor(position / r.duration)), 0, last);
        at = position - loop * r.duration;
    }
    r.completedLoops = loop;
    r.loopPosition = at;
    if (r.duration > 0) {
        ApplyAt(r, loop, at);
    } else if (r.isSequence) {
        MovePlayhead(r, 0);
    } else if (r.track && TargetAlive(r)) {
        r.track->Apply(0);
    }
    if (Live(r)) Fire(r, r.onUpdate);
}

void TweenSystem::MoveChild(Record& child, double position) {
    // Once the playhead is past a child, the child is held at its end. Asking for that end again
    // changes nothing, so its callbacks do not repeat.
    position = std::clamp(position, 0.0, Total(child));
    if (!child.started) {
        // An unstarted child stands at 0, so the position is also the time to play. Forward starts
        // it even when that is 0.
        Forward(child, position);
        return;
    }
    const double now = Position(child);
    if (position > now) {
        Forward(child, position - now);
    } else if (position < now) {
        GoBack(child, position);
    } else if (!child.completed && child.duration <= 0) {
        Forward(child, 0);
    }
}

// Items are sorted by start time, so moving forward runs them in timeline order and moving
// back undoes them in reverse. Callbacks run when the playhead passes them going forward.
void TweenSystem::MovePlayhead(Record& s, double playhead) {
    const double previous = s.playhead;
    s.playhead = playhead;
    // Equal counts as forward, so the first move to 0 still runs the items placed at 0.
    if (playhead >= previous) {
        for (std::size_t i = 0; i < s.items.size(); ++i) {
            // This reference survives callbacks because a started sequence refuses new items.
            Item& item = s.items[i];
            if (item.start > playhead) break;
            if (item.child == NONE) {
                if (!item.fired) {
                    // Marked before the call, so a callback that moves the timeline again does not
                    // run twice.
                    item.fired = true;
                    if (!Fire(s, item.callback)) return;
                }
                continue;
            }
            Record* c = Child(item);
            if (!c) continue;
            // Children can have other targets than the sequence. One whose target is gone ends
            // without callbacks, and the rest play on.
            if (!TargetAlive(*c)) {
                KillRecord(*c, false);
                continue;
            }
            MoveChild(*c, playhead - item.start);
            if (!Live(s)) return;
        }
        return;
    }
    // When several children drive the same value, the earliest one writes last and its start value
    // is what remains.
    for (std::size_t i = s.items.size(); i-- > 0;) {
        Item& item = s.items[i];
        if (item.child == NONE) {
            // After a move back from 3 to 0.5, a callback at 1 is ready to run again. One exactly
            // at the playhead stays fired.
            if (playhead < item.start) item.fired = false;
            continue;
        }
        Record* c = Child(item);
        if (!c || !c->started) continue;
        if (!TargetAlive(*c)) {
            KillRecord(*c, false);
            continue;
        }
        MoveChild(*c, std::max(0.0, playhead - item.start));
        if (!Live(s)) return;
    }
}

void TweenSystem::Rewind(Record& s) {
    for (std::size_t i = s.items.size(); i-- > 0;) {
        Item& item = s.items[i];
        if (item.child == NONE) {
            // Cleared for every callback, also those at 0, which a plain move of the playhead to 0
            // would leave marked as fired.
            item.fired = false;
            continue;
        }
        Record* c = Child(item);
        if (!c || !c->started) continue;
        if (!TargetAlive(*c)) {
            KillRecord(*c, false);
            continue;
        }
        MoveChild(*c, 0);
        if (!Live(s)) return;
    }
    // Reset last, so the next MovePlayhead from here counts as a forward move.
    s.playhead = 0;
}

void TweenSystem::CompleteRecord(Record& r) {
    if (!TargetAlive(r)) {
        KillRecord(r, false);
        return;
    }
    if (r.parent != NONE) {
        // Moves only this child to its end; the sequence's own playhead stays where it is.
        MoveChild(r, Total(r));
        return;
    }
    r.delayLeft = 0;
    // With duration 2, three loops done and 0.5 into the fourth, loops becomes 4 and the next line
    // plays 8 - 6.5 = 1.5.
    if (r.loops < 0) r.loops = r.completedLoops + 1;  // endless: finish the loop in progress
    Forward(r, Total(r) - Position(r));
}

// Callers must hold a Busy guard. Otherwise the guard inside Invoke would be the outermost one and
// recycle the record while it is still in use.
void TweenSystem::KillRecord(Record& r, bool callOnKill) {
    if (!r.alive) return;
    // Cleared first, so a kill of the same record from onKill or from a child returns at once.
    r.alive = false;
    _ended.push_back(r.index);
    // Children end before the sequence's own onKill runs. A child whose target is gone is killed
    // silently.
    if (r.isSequence) {
        for (Item& item : r.items)
            if (Record* c = Child(item)) KillRecord(*c, callOnKill && TargetAlive(*c));
    }
    if (callOnKill && TargetAlive(r)) Invoke(r.onKill);
}

void TweenSystem::Kill(TweenId id, bool complete) {
    Busy busy(this);
    Record* r = Find(id);
    if (!r) return;
    if (complete) CompleteRecord(*r);
    // Completion callbacks may have killed the tween already, in which case onKill has had its
    // turn.
    if (r->alive) KillRecord(*r, TargetAlive(*r));
}

void TweenSystem::Complete(TweenId id) {
    Busy busy(this);
    Record* r = Find(id);
    if (!r) return;
    if (r->parent != NONE) {
        Log::Warning("a tween inside a sequence completes with its sequence: Complete ignored");
        return;
    }
    CompleteRecord(*r);
    if (r->alive && (r->completed || !TargetAlive(*r))) KillRecord(*r, TargetAlive(*r));
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    Busy busy(this);
    const Handle h = target.handle();
    auto end = [&](Record& r) {
        if (complete) CompleteRecord(r);
        if (r.alive) KillRecord(r, TargetAlive(r));
    };
    std::uint32_t first = NONE;
    int count = 0;
    // The whole pool is searched so that nested tweens are found. The count is taken before any
    // callback runs and is what gets returned.
    for (const auto& r : _records) {
        if (r->alive && r->target == h) {
            if (first == NONE) first = r->index;
            ++count;
        }
    }
    if (count <= 1) {  // the usual case (a pool giving an object back) needs no list
        if (first != NONE) end(*_records[first]);
        return count;
    }
    // Oldest first, so that completion callbacks run in the order the tweens were made.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> matches;  // serial, index
    matches.reserve(static_cast<std::size_t>(count));
    for (const auto& r : _records)
        if (r->alive && r->target == h) matches.emplace_back(r->serial, r->index);
    // Slots are reused, so pool order says nothing about age; the serials give the order of
    // creation.
    std::sort(matches.begin(), matches.end());
    for (auto [serial, index] : matches) {
        Record& r = *_records[index];
        // Ending an earlier match can end later ones too, for example the children of a killed
        // sequence.
        if (r.alive && r.serial == serial) end(r);
    }
    return count;
}

void TweenSystem::KillAll(bool complete) {
    Busy busy(this);
    // Tweens made by callbacks land after this count and survive. Entries are only added while the
    // guard is held, so the indices stay valid.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *_records[_running[i]];
        if (!r.alive || r.parent != NONE) continue;
        if (complete) CompleteRecord(r);
        if (r.alive) KillRecord(r, TargetAlive(r));
    }
}

void TweenSystem::Step(double deltaTime, double unscaledDeltaTime, std::uint64_t frame) {
    Busy busy(this);
    const std::size_t count = _running.size();  // tweens made during this step wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *_records[_running[i]];
        if (!r.alive || r.parent != NONE || r.createdFrame >= frame) continue;
        // Checked before pause and time scale, so a tween with a destroyed target is removed even
        // while it stands still.
        if (!TargetAlive(r)) {
            KillRecord(r, false);
            continue;
        }
        if (r.paused) continue;
        double dt = r.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        // With a time scale of 0 nothing moves and no onUpdate fires. The negated test also stops
        // a NaN.
        if (!(dt > 0)) continue;
        if (r.delayLeft > 0) {
            r.delayLeft -= dt;
            if (r.delayLeft > 0) continue;
            // Time beyond the delay is played at once: 0.1 left and a step of 0.25 leave 0.15 for
            // the tween.
            dt = -r.delayLeft;
            r.delayLeft = 0;
        }
        Forward(r, dt);
        // Killing after Forward makes onKill follow onComplete.
        if (r.alive && r.completed) KillRecord(r, TargetAlive(r));
    }
}

// ---- sequences ------------------------------------------------------------------------

void TweenSystem::Place(Record& s, double start, Record& c) {
    // From here Step passes the child over and only its sequence moves it.
    c.parent = s.index;
    // An endless child would make the sequence's duration infinite.
    if (c.loops < 0) {
        Log::Warning("a tween that loops forever cannot sit in a sequence; it plays once");
        c.loops = 1;
    }
    // Start 3 with delay 0.5 puts the child at 3.5. If it lasts 2, the sequence is at least 5.5
    // long.
    const double at = start + c.delayLeft;  // a nested tween's delay moves it along the timeline
    c.delayLeft = 0;
    Item item;
    item.start = at;
    item.child = c.index;
    item.childSerial = c.serial;
    // upper_bound inserts after items with the same start, so these run in the order they were
    // added.
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), at,
                                [](double t, const Item& i) { return t < i.start; });
    s.items.insert(pos, std::move(item));
    s.duration = std::max(s.duration, at + Total(c));
    // Stored without the delay, so a joined tween lines up with 3 in that example, not 3.5.
    s.lastItemStart = start;
}

TweenSystem::Record* TweenSystem::EditableSequence(TweenId sequence) {
    // A sequence already nested is refused as well, because its length has been added to the outer
    // timeline.
    Record* s = Unstarted(sequence, "sequence change");
    if (s && !s->isSequence) {
        Log::Warning("only a sequence takes nested tweens and timeline callbacks");
        return nullptr;
    }
    return s;
}

void TweenSystem::Nest(Record& s, double at, TweenId child) {
    Record* c = Find(child);
    if (!c) {
        Log::Warning("tween not added to the sequence: it has ended or never existed");
        return;
    }
    if (c->started || c->parent != NONE) {
        Log::Warning("tween not added to the sequence: it has started already or sits in another sequence");
        return;
    }
    // A cycle would make the playing code recurse without end.
    for (Record* a = &s; a; a = a->parent == NONE ? nullptr : _records[a->parent].get()) {
        if (a == c) {
            Log::Warning("tween not added to the sequence: a sequence cannot contain itself");
            return;
        }
    }
    Place(s, at, *c);
}

void TweenSystem::Append(TweenId sequence, TweenId child) {
    if (Record* s = EditableSequence(sequence)) Nest(*s, s->duration, child);
}

void TweenSystem::Join(TweenId sequence, TweenId child) {
    // Starts together with the item placed last, or at 0 in a new sequence.
    if (Record* s = EditableSequence(sequence)) Nest(*s, s->lastItemStart, child);
}

void TweenSystem::Insert(TweenId sequence, float time, TweenId child) {
    if (Record* s = EditableSequence(sequence)) Nest(*s, CheckedTime(time, "insert time"), child);
}

void TweenSystem::AppendInterval(TweenId sequence, float seconds) {
    Record* s = EditableSequence(sequence);
    if (!s) return;
    // The gap counts as the last item, so a following Join starts where the gap begins.
    s->lastItemStart = s->duration;
    s->duration += CheckedTime(seconds, "interval");
}

void TweenSystem::PrependInterval(TweenId sequence, float seconds) {
    Record* s = EditableSequence(sequence);
    if (!s) return;
    const double shift = CheckedTime(seconds, "interval");
    // Shifting all starts by the same amount keeps the items sorted.
    for (Item& item : s->items) item.start += shift;
    s->duration += shift;
    s->lastItemStart += shift;
}

void TweenSystem::PlaceCallback(Record& s, double at, std::function<void()> callback) {
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), at,
                                [](double t, const Item& i) { return t < i.start; });
    s.items.insert(pos, std::move(item));
    // A callback has no length, but one placed past the end stretches the sequence so that the
    // playhead can reach it.
    s.duration = std::max(s.duration, at);
    s.lastItemStart = at;
}

void TweenSystem::AppendCallback(TweenId sequence, std::function<void()> callback) {
    if (Record* s = EditableSequence(sequence)) PlaceCallback(*s, s->duration, std::move(callback));
}

void TweenSystem::InsertCallback(TweenId sequence, float time, std::function<void()> callback) {
    if (Record* s = EditableSequence(sequence))
        PlaceCallback(*s, CheckedTime(time, "callback time"), std::move(callback));
}

}  // namespace platform
