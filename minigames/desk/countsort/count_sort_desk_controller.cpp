/*
 * Gives each stack size a drawer slot and looks after the waiting spots on the desk. A closed
 * stack reserves a spot, slides to it and is unlocked for dragging on arrival; the spot is
 * released once the stack has been sorted. Both steps are driven by hub events, which Init
 * subscribes to, so the scene data must be set before Init.
 */
#include "minigames/desk/countsort/count_sort_desk_controller.hpp"

#include <string>

#include "minigames/desk/countsort/count_sort_event_manager.hpp"
#include "minigames/desk/countsort/count_sort_money_stack.hpp"
#include "minigames/desk/countsort/stack_slot.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {

void CountSortDeskController::SetSceneData(SceneData data) { _scene = std::move(data); }

void CountSortDeskController::Init(const std::vector<int>& stackSizes) {
    _countedStackCount = 0;
    _spotTakenBy.assign(_scene.stackSpots.size(), {});
    // A working copy: picked slots are erased from it while the scene's own list stays whole.
    std::vector<platform::Ref<StackSlot>> free = _scene.stackSlots;
    for (int size : stackSizes) {
        if (free.empty()) {
            platform::Log::Error("count sort drawer has fewer slots than stacks; a stack of " + std::to_string(size) +
                                 " has no slot");
            break;
        }
        // The upper bound is exclusive: with three slots left the pick is 0 to 2, and after one is
        // erased it is 0 or 1, so no slot is labelled twice.
        const int pick = platform::Random::Range(0, static_cast<int>(free.size()));
        if (StackSlot* slot = free[static_cast<std::size_t>(pick)].Get()) slot->Init(size);
        free.erase(free.begin() + pick);
    }
    _hubSubscriptions.Clear();
    if (CountSortEventManager* hub = CountSortEventManager::Instance()) {
        _hubSubscriptions += hub->StackClosed.Add([this](CountSortMoneyStack& stack) { OnStackClosed(stack); });
        _hubSubscriptions += hub->StackSorted.Add([this] { OnStackSorted(); });
    } else {
        platform::Log::Error("count sort desk found no count sort event manager");
    }
    OpenDrawer();
}

void CountSortDeskController::OpenDrawer() {
    if (platform::Animator* drawer = _scene.drawerAnimator.Get()) drawer->SetTrigger(TRIGGER_OPEN);
}

void CountSortDeskController::CloseDrawer() {
    if (platform::Animator* drawer = _scene.drawerAnimator.Get()) drawer->SetTrigger(TRIGGER_CLOSE);
}

CountSortMoneyStack* CountSortDeskController::StackOnSpot(std::size_t spot) const {
    return spot < _spotTakenBy.size() ? _spotTakenBy[spot].Get() : nullptr;
}

std::size_t CountSortDeskController::FreeSpot() const {
    for (std::size_t i = 0; i < _spotTakenBy.size(); ++i)
        if (!_spotTakenBy[i]) return i;
    return _spotTakenBy.size();
}

void CountSortDeskController::OnStackClosed(CountSortMoneyStack& stack) {
    // A spot is taken from the start of the slide to the stack's sorting, so two stacks never
    // share one, whatever order they are counted and sorted in.
    const std::size_t spot = FreeSpot();
    // FreeSpot returns the spot count when every spot is taken, which fails this range check; a
    // spot whose object is gone also ends up null.
    platform::GameObject* target = spot < _scene.stackSpots.size() ? _scene.stackSpots[spot].Get() : nullptr;
    if (!target) {
        platform::Log::Error("count sort desk has no free spot for a stack of " + std::to_string(stack.Amount()) +
                             "; it stays where it is");
        // Unlocked where it stands, so the player can still drag it, but it does not add to the
        // count of placed stacks.
        stack.Unlock();
        return;
    }
    _spotTakenBy[spot] = &stack;
    platform::Ref<CountSortMoneyStack> landing = &stack;
    // The callback runs when the slide ends, by which time the desk or the stack may be gone, so
    // it holds Refs to both.
    platform::Ref<CountSortDeskController> self = this;
    platform::NewSequence(stack.gameObject())
        .Append(platform::Move(stack.transform(), target->transform().position(), SPOT_MOVE_DURATION).SetEase(platform::Ease::OutExpo))
        .Join(platform::Rotate(stack.transform(), SPOT_ANGLES, SPOT_MOVE_DURATION).SetEase(platform::Ease::OutExpo))
        .OnComplete([self, landing] {
            CountSortDeskController* desk = self.Get();
            if (!desk) return;
            desk->_countedStackCount += 1;
            if (CountSortMoneyStack* s = landing.Get()) s->Unlock();
            // Raised only when the count reaches the number of spots: with three spots, by the
            // third landing. The machine takes it as the end of counting. The stack is unlocked
            // before this, so it can be dragged whatever the listeners do.
            if (desk->_countedStackCount == static_cast<int>(desk->_scene.stackSpots.size()))
                if (CountSortEventManager* hub = CountSortEventManager::Instance()) hub->AllStacksPlaced.Raise();
        });
}

// StackSorted does not say which stack it was, so each taken spot is checked: a stack with a
// StackSlot among its parents is in the drawer. It must therefore be parented to its slot before
// the event is raised. A stack still being dragged keeps its spot.
void CountSortDeskController::OnStackSorted() {
    // The spots of stacks now in the drawer are free again.
    for (auto& taken : _spotTakenBy)
        if (CountSortMoneyStack* s = taken.Get(); !s || s->gameObject().GetComponentInParent<StackSlot>()) taken.Reset();
}

}  // namespace desk
