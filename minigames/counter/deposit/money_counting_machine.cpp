/*
 * Counts bills one at a time from a tray to a pile and judges the total against a declared amount.
 * SetMachine starts a count, repeated Run calls move the bills, and StopCounting ends it, either
 * called from outside or by Run at the hundredth bill. A good count is reported through a routine
 * with two waits, a bad one at once. LateUpdate ends the cooldown between bills and moves those in
 * flight, so Run depends on it to accept another bill.
 */
#include "minigames/counter/deposit/money_counting_machine.hpp"

#include <string>

#include "core/flow/game_controller.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/log/log.hpp"
#include "platform/object/transform.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/visual.hpp"
#include "platform/time/time.hpp"

namespace counter {

using platform::Vec3;

void MoneyCountingMachine::SetSceneData(SceneData data) { _scene = std::move(data); }

// The machine's z is read once here, so moving the machine later does not move the start and end
// points of the flights.
void MoneyCountingMachine::Awake() {
    const float z = transform().position().z;
    _countStartPos = Vec3(COUNT_START_XY.x, COUNT_START_XY.y, z);
    _countStartAngles = platform::EulerToQuat(COUNT_START_ANGLES);
    _countEndPosBase = Vec3(COUNT_END_XY.x, COUNT_END_XY.y, z);
    _moneyStack.reserve(MAX_AMOUNT_FOR_MACHINE);
    _spawnedBills.reserve(MAX_AMOUNT_FOR_MACHINE);
}

core::GameType MoneyCountingMachine::CurrentGame() const {
    const core::GameController* game = core::GameController::Instance();
    return game ? game->CurrentGame() : _scene.sceneGame;
}

// The last count's bills go back before the new ones are made, since both counts use the same
// lists.
void MoneyCountingMachine::SetMachine(int amount) {
    DespawnAllSpawnedBills();
    if (amount < 0) platform::Log::Warning("counting machine: a declared amount of " + std::to_string(amount) + " cannot be met");
    isRunning = true;
    processedAmount = 0;
    _totalAmount = amount;
    _moneyStack.clear();

    Vec3 tray = transform().position();
    if (platform::GameObject* top = _scene.countingMachineTopRef.Get()) tray = top->transform().position();
    else platform::Log::Error("counting machine \"" + gameObject().name() + "\" has no input tray; stacking on the machine");
    // Bill i lies i thicknesses above the tray, so the last one made is on top and PopBill takes
    // it first. If the factory gives no bill, the tray stays shorter.
    for (int i = 0; i < MAX_AMOUNT_FOR_MACHINE; ++i) {
        platform::GameObject* bill = MoneyFactory::Instance().CreateMoney(MoneyType::BillOne);
        if (!bill) break;
        // Each bill is listed twice: the stack shrinks as bills are counted, while the spawned
        // list keeps them all for the return.
        _moneyStack.emplace_back(bill);
        _spawnedBills.emplace_back(bill);
        bill->transform().SetPosition(tray + Vec3(0, 1, 0) * (MoneyFactory::MONEY_THICKNESS * static_cast<float>(i)));
    }
    UpdateMachineScreen();
}

platform::GameObject* MoneyCountingMachine::PopBill() {
    // A bill destroyed by something else is skipped, never counted.
    while (!_moneyStack.empty()) {
        platform::GameObject* bill = _moneyStack.back().Get();
        _moneyStack.pop_back();
        if (bill) return bill;
    }
    return nullptr;
}

void MoneyCountingMachine::Run() {
    // A stopped count stays as it was judged until the machine is set again.
    if (!isRunning || _isMachineBusy) return;
    platform::GameObject* bill = PopBill();
    // An empty tray leaves before the cooldown starts, so there is no haptic and no screen update.
    if (!bill) return;
    _isMachineBusy = true;
    _cooldownLeft = COOLDOWN;
    _busySinceFrame = platform::Time::frameCount();

    // Uses the count before it is raised: the first bill lands on the base, the tenth nine
    // thicknesses above it.
    const Vec3 pile = _countEndPosBase + Vec3(0, 1, 0) * (MoneyFactory::MONEY_THICKNESS * static_cast<float>(processedAmount));
    _flights.Launch(*bill, _countStartPos, _countStartAngles, pile, platform::Quat(1, 0, 0, 0), COUNT_DURATION);
    processedAmount += 1;
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    UpdateMachineScreen();
    if (processedAmount >= MAX_AMOUNT_FOR_MACHINE) StopCounting();
}

// The cooldown ends as a wait of game time begun in the counting frame would: after the
// routines of a later frame, so that the next frame's touch still finds the machine busy.
void MoneyCountingMachine::LateUpdate() {
    const std::uint64_t frame = platform::Time::frameCount();
    const float dt = platform::Time::deltaTime();
    // With frames of 0.0167 s, a bill counted in frame 10 leaves the cooldown untouched in that
    // frame; frame 11 takes 0.01 below zero and frees the machine. The small tolerance absorbs
    // rounding, as when two steps of 0.005 leave a tiny remainder.
    if (_isMachineBusy && frame > _busySinceFrame) {
        _cooldownLeft -= dt;
        if (_cooldownLeft <= 1e-9) _isMachineBusy = false;
    }
    _flights.Step(dt, frame);
}

// Both ends count as good: for 40 declared, 30 and 50 pass while 29 and 51 fail.
bool MoneyCountingMachine::IsDepositInRange() const {
    return processedAmount >= _totalAmount - GOOD_THRESHOLD && processedAmount <= _totalAmount + GOOD_THRESHOLD;
}

void MoneyCountingMachine::StopCounting() {
    if (!isRunning) return;
    // Cleared before judging, so a second stop, such as one after the automatic stop at 100,
    // reports nothing.
    isRunning = false;
    if (IsDepositInRange()) StartRoutine(CompleteCounting());
    else ReportFailure();
}

platform::Routine MoneyCountingMachine::CompleteCounting() {
    co_await platform::Wait::Seconds(SUCCESS_DELAY);
    if (CurrentGame() == core::GameType::Bank)
        if (platform::ParticleSystem* confetti = _scene.machineConfetti.Get()) confetti->Play();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CountingMoneyCompleted.Raise(processedAmount);
    co_await platform::Wait::Seconds(SERVED_DELAY);
    // The hub is looked up again because it may have gone during the wait.
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) co_return;
    hub->CashierTaskCompleted.Raise(true);
    if (CurrentGame() == core::GameType::Deposit) hub->CustomerServed.Raise(true);
}

// The task result goes out before the customer's, so the deposit interface closes its bar before
// it opens the failure page.
void MoneyCountingMachine::ReportFailure() {
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) return;
    hub->CashierTaskCompleted.Raise(false);
    if (CurrentGame() == core::GameType::Deposit) hub->CustomerServed.Raise(false);
}

// After 35 bills the screens read 35 and 65. SetMachine comes through here too, so listeners
// receive a 0 at the start of each count.
void MoneyCountingMachine::UpdateMachineScreen() {
    if (platform::Visual* left = _scene.machineScreenLeft.Get()) left->SetLabel(std::to_string(processedAmount));
    if (platform::Visual* right = _scene.machineScreenRight.Get())
        right->SetLabel(std::to_string(MAX_AMOUNT_FOR_MACHINE - processedAmount));
    if (BankEventManager* hub = BankEventManager::Instance()) hub->MachineScreenUpdated.Raise(processedAmount);
}

void MoneyCountingMachine::DespawnAllSpawnedBills() {
    // Bills that died elsewhere read as empty and are passed over, never given back twice.
    while (!_spawnedBills.empty()) {
        MoneyFactory::Instance().Destroy(_spawnedBills.back().Get());
        _spawnedBills.pop_back();
    }
    // Entries left here would let Run count bills already given back, and flights left running
    // would go on moving them.
    _moneyStack.clear();
    _flights.Clear();
}

}  // namespace counter
