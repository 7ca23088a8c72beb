/*
 * Runs the Count sort task from the start button to the win. The stack sizes are drawn at the
 * start and shared out: the desk gets the list, the machine gets their sum, and each button press
 * heard on the hub passes the next size to the machine. Each sorted stack moves the win count on
 * until the closing routine starts.
 */
#include "minigames/desk/countsort/count_sort_controller.hpp"

#include <algorithm>
#include <string>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/countsort/count_sort_cashier.hpp"
#include "minigames/desk/countsort/count_sort_counting_machine.hpp"
#include "minigames/desk/countsort/count_sort_desk_controller.hpp"
#include "minigames/desk/countsort/count_sort_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/random/random.hpp"

namespace desk {

void CountSortController::OnAwake() {
    CountSortEventManager* hub = CountSortEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the CountSort scene has no count sort event manager");
        return;
    }
    // First on both: the size is picked before the machine animates, the count moves on before the desk.
    hubSubscriptions() += hub->CountButtonPressed.Add([this] { OnCountButtonPressed(); });
    hubSubscriptions() += hub->StackSorted.Add([this] { OnStackSorted(); });
}

void CountSortController::DrawStacks() {
    _stackIndex = 0;
    _stacks.clear();
    // Sizes must differ, because a stack is matched to its slot by total: after 45, a second 45 is
    // thrown away and drawn again. With 99 as the largest size, the sum is at most 99 + 98 + 97 =
    // 294 bills, within the machine's MAX_LOAD.
    while (static_cast<int>(_stacks.size()) < STACK_COUNT) {
        const int size = platform::Random::Range(MIN_BILL_AMOUNT, MAX_BILL_AMOUNT);
        if (std::find(_stacks.begin(), _stacks.end(), size) == _stacks.end()) _stacks.push_back(size);
    }
    _totalBillAmount = 0;
    for (int size : _stacks) _totalBillAmount += size;
}

void CountSortController::OnStartButtonPressed() {
    if (_started) {
        platform::Log::Warning("CountSort: the start button was pressed again; the task is already on");
        return;
    }
    CountSortCashier* cashier = _scene.cashier.Get();
    CountSortDeskController* desk = _scene.desk.Get();
    CountSortCountingMachine* machine = _scene.machine.Get();
    if (!cashier || !desk || !machine) {
        platform::Log::Error("the CountSort scene is missing its cashier, desk or machine");
        return;
    }
    // Set only once the whole scene is found, so a start that failed above can be tried again.
    _started = true;
    _sortedStackCount = 0;
    // The draw comes before the Init calls, which need the sizes and their total.
    DrawStacks();
    cashier->Init();
    desk->Init(_stacks);
    machine->Init(_totalBillAmount);
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    ShowHint(HINT);
}

void CountSortController::OnCountButtonPressed() {
    // Never past the last stack, whoever raises the press.
    if (_stackIndex >= static_cast<int>(_stacks.size())) {
        platform::Log::Warning("CountSort: the machine was asked for a stack beyond the " + std::to_string(_stacks.size()) +
                               " there are; nothing is counted");
        return;
    }
    if (CountSortCountingMachine* machine = _scene.machine.Get()) machine->Count(_stacks[static_cast<std::size_t>(_stackIndex)]);
    // Moves on even when the machine is gone or no longer enabled, so one press always uses up one
    // size.
    _stackIndex += 1;
}

void CountSortController::OnStackSorted() {
    _sortedStackCount += 1;
    // The flag keeps a further StackSorted from starting the closing routine twice.
    if (_sortedStackCount >= STACK_COUNT && !_completing) {
        _completing = true;
        StartRoutine(Complete());
    }
}

platform::Routine CountSortController::Complete() {
    if (CountSortDeskController* desk = _scene.desk.Get()) desk->CloseDrawer();
    // Input goes off before the wait, so nothing can be dragged while the confetti plays.
    if (core::InputController* input = core::InputController::Instance()) input->DisableInput();
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace desk
