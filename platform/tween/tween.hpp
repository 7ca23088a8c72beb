#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/tween/tween_ops.hpp"

namespace platform {

// Handle to one tween. Made by To, Number, DelayedCall and the transform shorthands
// (transform_tweens.hpp); settings chain: Move(t, p, 1).SetEase(Ease::Linear).OnComplete(...).
class Tween : public TweenOps<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenOps(id) {}

    // The end value is added to the start value read when the tween starts (for rotations:
    // a turn in the object's own frame).
    Tween& SetRelative(bool relative = true) { return Do([&](TweenSystem& s) { s.SetRelative(_id, relative); }); }
    // Plays from the given value to the current one; the given value is set at once.
    Tween& From(bool relative = false) { return Do([&](TweenSystem& s) { s.From(_id, relative); }); }
};

// Internal: registers a tween on the current world's tween system.
Tween CreateTween(const Object& target, std::unique_ptr<TweenTrack> track, float duration);

// Tweens any float, int, Vec2, Vec3, Vec4, Color or Quat read by `getter` and written by
// `setter` to `end`. The value type is what the getter returns. `target` is the object the
// tween animates: it dies with it and KillTweensOf(target) stops it.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
Tween To(const Object& target, Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
    static_assert(IS_TWEENABLE<T>, "tweens move float, int, Vec2, Vec3, Vec4, Color or Quat values");
    return CreateTween(target, std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), end), duration);
}

// A plain number from `from` to `to`, handed to `onValue` on every step (ints are rounded).
template <class T>
Tween Number(const Object& target, T from, std::type_identity_t<T> to, float duration,
             std::type_identity_t<std::function<void(T)>> onValue) {
    static_assert(IS_TWEENABLE<T>, "tweens move float, int, Vec2, Vec3, Vec4, Color or Quat values");
    return CreateTween(target,
                       std::make_unique<ValueTrack<T>>([from] { return from; }, std::move(onValue), to), duration);
}

// Calls `callback` after `seconds` of game time (or real time with SetIgnoreTimeScale).
Tween DelayedCall(const Object& target, float seconds, std::function<void()> callback);

// Kills every tween and sequence whose target is that object, also those nested in sequences
// (which then no longer move it); with complete, each first jumps to its end.
void KillTweensOf(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace platform
