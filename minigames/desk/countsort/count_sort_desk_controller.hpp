#pragma once
#include <vector>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Animator;
}

namespace desk {

class CountSortMoneyStack;
class StackSlot;

// The desk beside the machine and its drawer: it labels the drawer's slots with the stack
// totals, sends each banded stack to a free spot on the desk, and opens and closes the drawer.
class CountSortDeskController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_OPEN = "Open";
    static constexpr const char* TRIGGER_CLOSE = "Close";
    static constexpr float SPOT_MOVE_DURATION = 0.75f;
    static constexpr platform::Vec3 SPOT_ANGLES{0, 45, 0};

    struct SceneData {
        // Where counted stacks wait; as many as the stacks the machine counts.
        std::vector<platform::Ref<platform::GameObject>> stackSpots;
        std::vector<platform::Ref<StackSlot>> stackSlots;
        platform::Ref<platform::Animator> drawerAnimator;
    };
    void SetSceneData(SceneData data);

    // Labels one free slot, picked at random, per stack size; then listens and opens the drawer.
    void Init(const std::vector<int>& stackSizes);
    void OpenDrawer();
    void CloseDrawer();
    void OnStackClosed(CountSortMoneyStack& stack);
    void OnStackSorted();

    int countedStackCount() const { return _countedStackCount; }
    // The stack waiting on (or flying to) a spot, or null for a free one.
    CountSortMoneyStack* StackOnSpot(std::size_t spot) const;
    std::size_t spotCount() const { return _scene.stackSpots.size(); }

private:
    // The free spot with the lowest index, or the spot count when every one is taken.
    std::size_t FreeSpot() const;

    SceneData _scene;
    int _countedStackCount = 0;
    // Who has each spot, from the start of its slide until it is sorted.
    std::vector<platform::Ref<CountSortMoneyStack>> _spotTakenBy;
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace desk
