#pragma once
#include <functional>
#include <utility>

#include "platform/routine/routine.hpp"
#include "platform/tween/tween_system.hpp"

namespace platform {

// `co_await tween;` in a routine resumes once the tween has completed or been killed (or its
// target is gone); it does not wait at all for a tween that has already ended.
struct TweenAwaiter {
    TweenId id;

    static bool Ended(TweenId id) {
        const TweenSystem* s = TweenSystem::Current();
        return !s || !s->IsActive(id);
    }
    bool await_ready() const { return Ended(id); }
    void await_suspend(Routine::Handle h) const {
        Wait::Until([id = id] { return Ended(id); }).await_suspend(h);
    }
    void await_resume() const noexcept {}
};

// What tweens and sequences share: settings that chain, callbacks, control and queries.
// A handle is a small value; once its tween has ended every call on it does nothing.
template <class Self>
class TweenOps {
public:
    TweenId id() const { return _id; }

    bool IsActive() const { return With([&](const TweenSystem& s) { return s.IsActive(_id); }, false); }
    // Active and not paused.
    bool IsPlaying() const { return With([&](const TweenSystem& s) { return s.IsPlaying(_id); }, false); }
    float Duration() const { return With([&](const TweenSystem& s) { return s.Duration(_id); }, 0.0f); }
    float Elapsed() const { return With([&](const TweenSystem& s) { return s.Elapsed(_id); }, 0.0f); }
    int CompletedLoops() const { return With([&](const TweenSystem& s) { return s.CompletedLoops(_id); }, 0); }

    Self& SetEase(Ease ease) { return Do([&](TweenSystem& s) { s.SetEase(_id, ease); }); }
    Self& SetDelay(float seconds) { return Do([&](TweenSystem& s) { s.SetDelay(_id, seconds); }); }
    // loops: how many times it plays (-1 forever); Yoyo plays every other loop backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&](TweenSystem& s) { s.SetLoops(_id, loops, type); });
    }
    // Runs by real time, so a time scale of 0 does not stop it.
    Self& SetIgnoreTimeScale(bool ignore = true) { return Do([&](TweenSystem& s) { s.SetIgnoreTimeScale(_id, ignore); }); }

    Self& OnStart(std::function<void()> cb) { return Set(TweenCallback::Start, std::move(cb)); }
    Self& OnUpdate(std::function<void()> cb) { return Set(TweenCallback::Update, std::move(cb)); }
    Self& OnStepComplete(std::function<void()> cb) { return Set(TweenCallback::StepComplete, std::move(cb)); }
    Self& OnComplete(std::function<void()> cb) { return Set(TweenCallback::Complete, std::move(cb)); }
    Self& OnKill(std::function<void()> cb) { return Set(TweenCallback::Kill, std::move(cb)); }

    Self& Pause() { return Do([&](TweenSystem& s) { s.SetPaused(_id, true); }); }
    Self& Play() { return Do([&](TweenSystem& s) { s.SetPaused(_id, false); }); }
    // Stops it for good (OnKill runs); with complete it first jumps to the end as Complete does.
    void Kill(bool complete = false) const {
        if (TweenSystem* s = TweenSystem::Current()) s->Kill(_id, complete);
    }
    // Jumps to the end now: end values, OnUpdate, OnStepComplete, OnComplete, then OnKill. A
    // sequence runs every nested tween and callback still ahead of it, in timeline order. An
    // endless tween ends with the loop in progress.
    void Complete() const {
        if (TweenSystem* s = TweenSystem::Current()) s->Complete(_id);
    }

    TweenAwaiter operator co_await() const { return TweenAwaiter{_id}; }

protected:
    TweenOps() = default;
    explicit TweenOps(TweenId id) : _id(id) {}

    template <class F>
    Self& Do(F&& f) {
        if (TweenSystem* s = TweenSystem::Current()) f(*s);
        return static_cast<Self&>(*this);
    }
    template <class F, class R>
    R With(F&& f, R fallback) const {
        const TweenSystem* s = TweenSystem::Current();
        return s ? f(*s) : fallback;
    }
    Self& Set(TweenCallback which, std::function<void()> cb) {
        return Do([&](TweenSystem& s) { s.SetCallback(_id, which, std::move(cb)); });
    }

    TweenId _id;
};

}  // namespace platform
