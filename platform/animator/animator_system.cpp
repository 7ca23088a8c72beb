/*
 * Keeps the list of animators and advances them in the AfterUpdate phase, each by scaled or
 * unscaled frame time. Advancing can run event handlers that add or remove animators, so the list
 * never shrinks during a step.
 */
#include "platform/animator/animator_system.hpp"

#include <algorithm>

#include "platform/animator/animator.hpp"

namespace platform {

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(_animators.begin(), _animators.end(), Ref<Animator>(animator)) == _animators.end())
        _animators.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    auto it = std::find(_animators.begin(), _animators.end(), Ref<Animator>(animator));
    if (it == _animators.end()) return;
    // Erasing here would shift later entries under the running loop and skip one; an emptied slot
    // keeps the indices steady.
    if (_stepping) it->Reset();  // compacted after the step
    else _animators.erase(it);
}

std::size_t AnimatorSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(_animators.begin(), _animators.end(), [](auto& r) { return bool(r); }));
}

void AnimatorSystem::OnPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::AfterUpdate) return;
    const double scaled = world.time().deltaTime;
    const double unscaled = world.time().unscaledDeltaTime;
    _stepping = true;
    // Animators enabled during the step join on the next frame.
    const std::size_t count = _animators.size();
    // Indexed access, since an Add during the step may reallocate the vector and invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = _animators[i].Get();
        if (a && a->isActiveAndEnabled() && !a->destroyPending()) a->Advance(a->useUnscaledTime() ? unscaled : scaled);
    }
    _stepping = false;
    std::erase_if(_animators, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace platform
