#pragma once
#include <vector>

#include "platform/object/world.hpp"

namespace platform {

class Animator;

// Advances every enabled animator once a frame, after the updates and routines, so that
// triggers set in this frame's Update are seen in this frame.
class AnimatorSystem final : public WorldSystem {
public:
    static constexpr int ORDER = 10;
    int Order() const override { return ORDER; }
    void OnPhase(FramePhase phase, World& world) override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    std::size_t Count() const;
    // Makes room for that many animators, so that enabling them later allocates nothing.
    void Reserve(std::size_t count) { _animators.reserve(count); }

private:
    std::vector<Ref<Animator>> _animators;
    bool _stepping = false;
};

}  // namespace platform
