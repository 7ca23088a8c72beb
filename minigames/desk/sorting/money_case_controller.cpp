/*
 * Fills the money case and reports when it has opened. Init works through the slots from the front
 * and counts those that end up ready, while the animator's event is passed on as MoneyCaseOpened
 * on the scene's hub, looked up at that moment.
 */
#include "minigames/desk/sorting/money_case_controller.hpp"

#include <string>

#include "minigames/desk/sorting/money_case_slot.hpp"
#include "minigames/desk/sorting/sorting_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"

namespace desk {

void MoneyCaseController::SetOpeningAnimator(platform::Animator& animator) {
    _caseOpened = animator.On(EVENT_CASE_OPENED, [this] { OnCaseOpeningAnimationCompleted(); });
}

int MoneyCaseController::Init(int activeSlotAmount) {
    const int count = static_cast<int>(_slots.size());
    if (activeSlotAmount > count) {
        platform::Log::Error("the money case holds " + std::to_string(count) + " stacks, not " +
                             std::to_string(activeSlotAmount) + "; it is filled to the brim");
        activeSlotAmount = count;
    }
    int filled = 0;
    for (int index = 0; index < activeSlotAmount; ++index) {
        MoneyCaseSlot* slot = _slots[static_cast<std::size_t>(index)].Get();
        // A missing slot is skipped, not replaced by a later one, so asking for five with one
        // missing fills four at most.
        if (!slot) continue;
        slot->Init(counter::CurrencyType::Random);
        filled += slot->IsReady() ? 1 : 0;
    }
    return filled;
}

void MoneyCaseController::OnCaseOpeningAnimationCompleted() {
    if (SortingEventManager* hub = SortingEventManager::Instance()) hub->MoneyCaseOpened.Raise();
    else platform::Log::Error("the money case opened, but the scene has no sorting event manager");
}

}  // namespace desk
