#pragma once
#include <vector>

#include "platform/input/touch.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

// Turns this frame's touches into control events, right after the touches are polled. A
// finger going down on the UI works the nearest control at or above the topmost graphic
// under it, if that control is interactable; the finger coming up releases it, and clicks
// it when it is still over the same control; a cancelled finger releases without a click.
// Touches are not consumed: game code still reads every one through Input::touches().
class UiEventSystem final : public WorldSystem {
public:
    static constexpr int ORDER = -90;  // after the input system
    int Order() const override { return ORDER; }
    void OnPhase(FramePhase phase, World& world) override;

    // The control a finger is holding, or null.
    Selectable* HeldBy(int fingerId) const;
    // The nearest enabled control at or above an object.
    static Selectable* ControlOf(GameObject& g);

private:
    struct Pointer {
        int fingerId;
        Ref<Selectable> target;
        Vec2 pressPosition;
    };
    void Release(std::size_t index, Vec2 position, bool click);

    std::vector<Pointer> _pointers;
    std::vector<Touch> _touches;
};

}  // namespace platform
