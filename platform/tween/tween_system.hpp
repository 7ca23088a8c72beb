#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/object/world.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_track.hpp"

namespace platform {

enum class LoopType {
    Restart,  // every loop runs from the start again
    Yoyo,     // every other loop runs backwards
};

// Names one tween or sequence; stays safe to use after it ended (it then reads as inactive).
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;  // unique per tween in the whole process, never 0 for a real one
    bool operator==(const TweenId&) const = default;
    explicit operator bool() const { return serial != 0; }
};

enum class TweenCallback { Start, Update, StepComplete, Complete, Kill };

// Runs every tween and sequence of its world after the routines, by game time unless a tween
// ignores the time scale. Tweens created during a frame first move on the next frame. A
// tween whose target object has been destroyed dies quietly: none of its callbacks run.
// Game code uses the Tween and Sequence handles (tween.hpp, sequence.hpp) rather than this.
class TweenSystem final : public WorldSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    void OnPhase(FramePhase phase, World& world) override;

    // The current world's system (created on first use) / null when that world has none yet.
    static TweenSystem& Instance();
    static TweenSystem* Current();

    TweenId Create(const Object& target, std::unique_ptr<TweenTrack> track, float duration);
    TweenId CreateSequence(const Object& target);

    bool IsActive(TweenId id) const;
    bool IsPlaying(TweenId id) const;
    // One loop's length (a sequence's whole timeline) and the time played over all loops.
    float Duration(TweenId id) const;
    float Elapsed(TweenId id) const;
    int CompletedLoops(TweenId id) const;

    void SetEase(TweenId id, Ease ease);
    void SetDelay(TweenId id, float seconds);
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetIgnoreTimeScale(TweenId id, bool ignore);
    void SetRelative(TweenId id, bool relative);
    void From(TweenId id, bool relative);
    void SetCallback(TweenId id, TweenCallback which, std::function<void()> callback);
    void SetPaused(TweenId id, bool paused);
    void Kill(TweenId id, bool complete);
    void Complete(TweenId id);

    void Append(TweenId sequence, TweenId child);
    void Join(TweenId sequence, TweenId child);
    void Insert(TweenId sequence, float time, TweenId child);
    void AppendInterval(TweenId sequence, float seconds);
    void PrependInterval(TweenId sequence, float seconds);
    void AppendCallback(TweenId sequence, std::function<void()> callback);
    void InsertCallback(TweenId sequence, float time, std::function<void()> callback);

    // Every tween and sequence aimed at the target, also those nested in sequences; returns the count.
    int KillTweensOf(const Object& target, bool complete);
    bool IsTweening(const Object& target) const;
    void KillAll(bool complete);
    std::size_t ActiveCount() const;

    // One step of every running tween (the World calls it in FramePhase::AfterUpdate).
    void Step(double deltaTime, double unscaledDeltaTime, std::uint64_t frame);

private:
    static constexpr std::uint32_t NONE = std::numeric_limits<std::uint32_t>::max();

    struct Item {
        double start = 0;
        std::uint32_t child = NONE;  // a nested tween, or NONE for a callback
        std::uint32_t childSerial = 0;
        std::function<void()> callback;
        bool fired = false;
    };

    struct Record {
        std::uint32_t index = 0;
        std::uint32_t serial = 0;
        bool alive = false;
        bool isSequence = false;
        bool started = false;
        bool completed = false;
        bool paused = false;
        bool ignoreTimeScale = false;
        bool relative = false;
        bool reversed = false;  // From() applied
        Handle target;
        std::uint32_t parent = NONE;
        std::uint64_t createdFrame = 0;
        Ease ease = DEFAULT_EASE;
        LoopType loopType = LoopType::Restart;
        int loops = 1;  // -1: forever
        double duration = 0;
        double delayLeft = 0;
        int completedLoops = 0;
        double loopPosition = 0;
        std::unique_ptr<TweenTrack> track;
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
        // Sequences: items sorted by start time (stable), the playhead inside the current loop.
        std::vector<Item> items;
        double playhead = 0;
        double lastItemStart = 0;
    };

    // Keeps records from being recycled while callbacks may still hold them.
    struct Busy {
        TweenSystem* system;
        explicit Busy(TweenSystem* s) : system(s) { ++s->_depth; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    Record* Find(TweenId id);
    const Record* Find(TweenId id) const;
    Record* Unstarted(TweenId id, const char* what);
    Record* Child(const Item& item);
    Record& Allocate(const Object& target);
    static bool TargetAlive(const Record& r);
    bool Live(const Record& r) const { return r.alive && TargetAlive(r); }
    static double Total(const Record& r);
    double Position(const Record& r) const;

    bool Fire(Record& r, std::function<void()>& callback);
    void Invoke(std::function<void()>& callback);
    void Begin(Record& r);
    void Forward(Record& r, double delta);
    void GoBack(Record& r, double position);
    void MoveChild(Record& child, double position);
    void ApplyAt(Record& r, int loop, double position);
    void MovePlayhead(Record& sequence, double playhead);
    void Rewind(Record& sequence);
    void CompleteRecord(Record& r);
    void KillRecord(Record& r, bool callOnKill);
    Record* EditableSequence(TweenId sequence);
    void Nest(Record& sequence, double at, TweenId child);
    void Place(Record& sequence, double start, Record& child);
    void PlaceCallback(Record& sequence, double at, std::function<void()> callback);
    void Recycle();

    std::vector<std::unique_ptr<Record>> _records;
    std::vector<std::uint32_t> _running;  // top-level records in creation order
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _ended;  // killed, waiting until no callback can reach them
    int _depth = 0;
};

}  // namespace platform
