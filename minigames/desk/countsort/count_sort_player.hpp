#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"
#include "platform/object/object.hpp"

namespace platform {
class GameObject;
}

namespace desk {

// Plays Count sort as a person would: it presses the machine's button while fewer than three
// stacks have come out, waits for each banded stack to come to rest on the desk, reads the
// total printed on its band and drags it onto the drawer slot showing the same total.
class CountSortPlayer final : public core::TaskPlayer {
public:
    // Frames of finger movement from a stack to its slot.
    static constexpr int DRAG_MOVES = 8;
    // Frames to wait for a press or a drop to show before looking afresh.
    static constexpr int PATIENCE_FRAMES = 90;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int presses() const { return _presses; }
    int drags() const { return _drags; }

    // What the player makes of the scene.
    struct StackView {
        const platform::GameObject* stack = nullptr;
        std::optional<std::string> band;  // the total on its band, once it shows
        platform::Vec3 position{0};
        bool resting = false;      // has not moved since the last look
        bool leftMachine = false;  // is no longer where it was counted
        bool inSlot = false;       // lies in one of the drawer's slots
    };
    struct SlotView {
        std::string total;
        platform::Vec3 position{0};
    };

private:
    enum class Phase { Looking, Pressing, Dragging, Watching };

    std::vector<StackView> LookAtStacks(const platform::World& world);

    Phase _phase = Phase::Looking;
    // Each stack seen so far: where it came out of the machine and where it was at the last look.
    struct Seen {
        platform::Ref<platform::GameObject> stack;
        platform::Vec3 formedAt{0};
        platform::Vec3 lastPosition{0};
    };
    std::vector<Seen> _seen;
    platform::Vec2 _from{0}, _to{0};
    int _move = 0;
    int _waited = 0;
    std::size_t _stacksBefore = 0;
    bool _watchingDrop = false;
    int _presses = 0;
    int _drags = 0;
};

std::unique_ptr<core::TaskPlayer> MakeCountSortPlayer();

}  // namespace desk
