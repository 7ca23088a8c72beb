#pragma once
#include <functional>
#include <utility>

#include "platform/tween/tween.hpp"

namespace platform {

// Handle to a timeline of tweens and callbacks. Build it before its first step:
//   NewSequence(*this).Append(Scale(t, 1.1f, 0.2f)).Append(Scale(t, 1.0f, 0.05f)).OnComplete(...)
// Nested tweens are driven by the sequence only; their delays shift them along the timeline.
class Sequence : public TweenOps<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenOps(id) {}

    operator Tween() const { return Tween(_id); }

    // At the current end of the timeline.
    Sequence& Append(const Tween& tween) { return Do([&](TweenSystem& s) { s.Append(_id, tween.id()); }); }
    // Together with the last tween, interval or callback added.
    Sequence& Join(const Tween& tween) { return Do([&](TweenSystem& s) { s.Join(_id, tween.id()); }); }
    Sequence& Insert(float time, const Tween& tween) {
        return Do([&](TweenSystem& s) { s.Insert(_id, time, tween.id()); });
    }
    Sequence& AppendInterval(float seconds) { return Do([&](TweenSystem& s) { s.AppendInterval(_id, seconds); }); }
    // Moves everything added so far later by `seconds`.
    Sequence& PrependInterval(float seconds) { return Do([&](TweenSystem& s) { s.PrependInterval(_id, seconds); }); }
    Sequence& AppendCallback(std::function<void()> cb) {
        return Do([&](TweenSystem& s) { s.AppendCallback(_id, std::move(cb)); });
    }
    Sequence& InsertCallback(float time, std::function<void()> cb) {
        return Do([&](TweenSystem& s) { s.InsertCallback(_id, time, std::move(cb)); });
    }
};

// An empty sequence aimed at `target` (usually the component that builds it).
Sequence NewSequence(const Object& target);

}  // namespace platform
