/*
 * Free functions that create tweens and sequences, or act on them by target, through the tween
 * system. Creation uses Instance(), while killing and querying use Current() and take null to mean
 * there are no tweens.
 */
#include "platform/tween/tween.hpp"

#include "platform/tween/sequence.hpp"

namespace platform {

Tween CreateTween(const Object& target, std::unique_ptr<TweenTrack> track, float duration) {
    return Tween(TweenSystem::Instance().Create(target, std::move(track), duration));
}

Tween DelayedCall(const Object& target, float seconds, std::function<void()> callback) {
    // Without a track nothing is animated, so the duration alone serves as the delay.
    Tween t = CreateTween(target, nullptr, seconds);
    t.SetEase(Ease::Linear).OnComplete(std::move(callback));
    return t;
}

Sequence NewSequence(const Object& target) { return Sequence(TweenSystem::Instance().CreateSequence(target)); }

void KillTweensOf(const Object& target, bool complete) {
    if (TweenSystem* s = TweenSystem::Current()) s->KillTweensOf(target, complete);
}

bool IsTweening(const Object& target) {
    const TweenSystem* s = TweenSystem::Current();
    return s && s->IsTweening(target);
}

}  // namespace platform
