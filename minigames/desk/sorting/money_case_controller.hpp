#pragma once
#include <vector>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
}

namespace desk {

class MoneyCaseSlot;

// The money case on the desk: its ordered slots, filled from the first on when the task
// begins, and the end of its opening animation.
class MoneyCaseController final : public platform::Component {
public:
    // Name of the animation event at the end of the case's opening.
    static constexpr const char* EVENT_CASE_OPENED = "OnCaseOpeningAnimationCompleted";

    // Scene data: the slots in order, and the animator whose opening ends in EVENT_CASE_OPENED.
    void SetSlots(std::vector<platform::Ref<MoneyCaseSlot>> slots) { _slots = std::move(slots); }
    void SetOpeningAnimator(platform::Animator& animator);

    // Fills the first `activeSlotAmount` slots with a stack of a random colour each; the
    // others stay empty. More than the case holds fills every slot, with an error line.
    // Returns how many slots were filled.
    int Init(int activeSlotAmount);
    void OnCaseOpeningAnimationCompleted();

    const std::vector<platform::Ref<MoneyCaseSlot>>& slots() const { return _slots; }

private:
    std::vector<platform::Ref<MoneyCaseSlot>> _slots;
    platform::Subscription _caseOpened;
};

}  // namespace desk
