/*
 * Takes each customer through the cashier's work as a chain of callbacks: hub events set animator
 * triggers, animator events report the stamp's impact and the arrivals, and the outcome is raised
 * on the hub again. SetSceneData connects the animator and Init the hub, so both must have run
 * before a customer arrives. StartCustomerProcess stores currentTask, and that value decides which
 * touches are taken at the task and what is handed over on the return. Touches are heard only from
 * the arrival at the task until its completion.
 */
#include "minigames/counter/bank/bank_cashier_controller.hpp"

#include <string>

#include "core/flow/service_hooks.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "core/sound/sound_manager.hpp"
#include "minigames/counter/bank/cashier_desk_controller.hpp"
#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

namespace counter {

void BankCashierController::Awake() { _instance = this; }

// The instance is cleared only while it is still this one, so a cashier that woke later keeps its
// place. The subscriptions go too, because their handlers capture this.
void BankCashierController::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
    StopTakingTouches();
    _decisionMade.Reset();
    _hubSubscriptions.Clear();
    _animationEvents.Clear();
}

void BankCashierController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    // Dropping the old handlers first keeps a second call from answering each animation event
    // twice, or from listening to the previous character.
    _animationEvents.Clear();
    platform::Animator* animator = _scene.animator.Get();
    if (!animator) {
        platform::Log::Error("the bank cashier has no character to animate");
        return;
    }
    _animationEvents += animator->On(EVENT_STAMP_APPLIED, [this] { OnStampApplied(); });
    _animationEvents += animator->On(EVENT_CASHIER_READY_FOR_TASK, [this] { OnCashierReadyForTask(); });
    _animationEvents += animator->On(EVENT_RETURNED_TO_DESK, [this] { OnReturnedToDesk(); });
}

platform::GameObject* BankCashierController::character() const {
    platform::Animator* animator = _scene.animator.Get();
    return animator ? &animator->gameObject() : nullptr;
}

void BankCashierController::Init() {
    _hand.Init();
    // Cleared before adding, so a repeated Init does not handle each hub event twice.
    _hubSubscriptions.Clear();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the bank cashier found no bank event manager");
        return;
    }
    _hubSubscriptions += hub->CustomerReachedToCounter.Add([this](Customer& c) { OnCustomerReachedToCounter(c); });
    _hubSubscriptions += hub->CustomerProcessStarted.Add([this](CustomerData& d) { OnCustomerProcessStarted(d); });
    _hubSubscriptions += hub->CashierTaskCompleted.Add([this](bool success) { OnCashierTaskCompleted(success); });
    if (CashierDeskController* desk = _scene.desk.Get()) desk->Init();
    else platform::Log::Error("the bank cashier has no cash drawer");
}

void BankCashierController::Report(bool started, const char* name) {
    core::AnalyticsHooks* analytics = core::FindService<core::AnalyticsHooks>();
    if (!analytics || !analytics->HasAnalyticsInitialized()) return;
    analytics->ProgressionEvent(started ? core::ProgressionStatus::Start : core::ProgressionStatus::Complete, name,
                                std::nullopt);
}

// Listening starts at the arrival and not in Init, so a decision raised while nobody awaits one is
// not heard.
void BankCashierController::OnCustomerReachedToCounter(Customer&) {
    Report(true, STAMP_PROGRESSION);
    if (BankEventManager* hub = BankEventManager::Instance())
        _decisionMade = hub->DecisionMade.Add([this](bool approve) { OnDecisionMade(approve); });
}

void BankCashierController::OnDecisionMade(bool approve) {
    Report(false, STAMP_PROGRESSION);
    ApplyStamp(approve);
    // One decision per customer.
    _decisionMade.Reset();
}

// The decision is stored now because OnStampApplied reads it later, when the animation reaches the
// impact.
void BankCashierController::ApplyStamp(bool approve) {
    decision = approve;
    if (platform::Animator* a = _scene.animator.Get()) a->SetTrigger(TRIGGER_APPLY_STAMP);
    else platform::Log::Error("the bank cashier has no character to stamp with");
}

void BankCashierController::OnStampApplied() {
    platform::CameraShaker::Instance().ShakeOnce(SHAKE_MAGNITUDE, SHAKE_ROUGHNESS, SHAKE_FADE_IN, SHAKE_FADE_OUT);
    core::SoundManager::Play(platform::SoundCue::Stamp);
    // Listeners learn the decision here, together with the shake and the sound, and not when the
    // button is pressed.
    if (BankEventManager* hub = BankEventManager::Instance()) hub->StampApplied.Raise(decision);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
}

void BankCashierController::OnCustomerProcessStarted(CustomerData& data) {
    Report(true, std::string(ProcessTypeName(data.Type)).c_str());
    const bool deposit = data.Type == ProcessType::Deposit;
    // Anything but a deposit goes to the drawer. The trigger is set before StartCustomerProcess
    // stores currentTask, which is in time because OnCashierReadyForTask reads it only at the end
    // of the walk.
    if (platform::Animator* a = _scene.animator.Get()) a->SetTrigger(deposit ? TRIGGER_MOVE_TO_MACHINE : TRIGGER_MOVE_TO_DRAWER);
    else platform::Log::Error("the bank cashier has no character to walk with");
    StartCustomerProcess(data);
}

void BankCashierController::StartCustomerProcess(const CustomerData& data) {
    currentTask = data.Type;
    if (currentTask == ProcessType::Deposit) {
        if (MoneyCountingMachine* machine = _scene.machine.Get()) machine->SetMachine(data.MoneyAmount);
        else platform::Log::Error("the bank cashier has no counting machine");
        // A deposit leaves the table's count and list alone; they belong to withdrawals.
        return;
    }
    if (CashierDeskController* desk = _scene.desk.Get()) desk->SetMoneyDrawer(data.MoneyAmount);
    // Each withdrawal starts a new stack, so its first bill lies at height zero.
    _billCountOnTable = 0;
    _billsOnTable.clear();
}

void BankCashierController::OnCashierReadyForTask() {
    // The hub hears of the arrival before touches are connected, and hears it even when there is
    // no input controller.
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CashierReadyForTask.Raise(currentTask);
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("the bank cashier found no input controller to take touches from");
        return;
    }
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
    // Dragging a bill needs the finger's moves, while the machine needs the repeated touch of a
    // finger held still, so each task connects only the one it uses.
    if (currentTask == ProcessType::Withdraw)
        _touchMoved = input->TouchMoved.Add([this](platform::Vec2 p) { OnTouchMoved(p); });
    else
        _touch = input->Touch.Add([this](platform::Vec2 p) { OnTouch(p); });
}

void BankCashierController::OnTouchBegan(platform::Vec2 position) {
    if (currentTask == ProcessType::Withdraw) GrabObject(position);
    else if (MoneyCountingMachine* machine = _scene.machine.Get()) machine->Run();
}

void BankCashierController::OnTouch(platform::Vec2) {
    if (currentTask != ProcessType::Deposit) return;
    if (MoneyCountingMachine* machine = _scene.machine.Get()) machine->Run();
}

void BankCashierController::OnTouchMoved(platform::Vec2 position) {
    if (currentTask == ProcessType::Withdraw && grabbedObject()) MoveGrabbedObject(position);
}

void BankCashierController::OnTouchEnded(platform::Vec2 position) {
    // The bill is moved to the last finger position before it is released, since ReleaseMoney
    // starts its flight from where it lies.
    if (currentTask == ProcessType::Withdraw && grabbedObject()) MoveGrabbedObject(position);
    if (currentTask == ProcessType::Deposit)
        if (MoneyCountingMachine* machine = _scene.machine.Get()) machine->StopCounting();
    if (grabbedObject()) ReleaseMoney();
}

void BankCashierController::GrabObject(platform::Vec2 position) {
    DrawerMoneySlotEventHandler* slot = _hand.SlotAt(position);
    if (!slot) return;
    // A bill still held from a touch that never ended goes back before the next one is taken.
    DropGrabbedBill();
    // Stored before GrabMoney, which places the bill here; ReleaseMoney also sends a refused bill
    // back to this point.
    _grabbedPosition = slot->transform().position();
    GrabMoney(slot->Type());
}

void BankCashierController::GrabMoney(MoneyType type) {
    // Taken from the slot: until the finger is over the table it lies where it was picked up.
    platform::GameObject* bill = CashierHand::TakeBill(type, _grabbedPosition, GRABBED_MONEY_EULER);
    // If no bill could be made the hand stays empty, and the old amount is harmless because it is
    // read only with a bill in hand.
    if (!bill) return;
    _grabbedTransform = bill;
    _grabbedAmount = MoneyTypeFaceValue(type);
}

void BankCashierController::MoveGrabbedObject(platform::Vec2 position) {
    platform::GameObject* bill = grabbedObject();
    if (!bill) return;
    // With the finger off the desk there is no point to move to, so the bill waits at its last
    // place.
    if (const std::optional<platform::Vec3> over = _hand.DeskAt(position)) bill->transform().SetPosition(*over);
}

// Settles the held bill against the remaining balance. With 70 owed, a bill of 100 flies back to
// its slot and is destroyed, while one of 50 flies to the stack and is announced as paid.
void BankCashierController::ReleaseMoney() {
    platform::GameObject* bill = grabbedObject();
    CashierDeskController* desk = _scene.desk.Get();
    if (!bill) return;
    // The hand is empty at once: a new touch may take the next bill while this one travels.
    _grabbedTransform.Reset();
    if (!desk || desk->GetRemainingBalance() < _grabbedAmount) {
        // Too big for what is owed (or nothing is owed any more): back to its slot, then gone.
        platform::Ref<platform::GameObject> refused = bill;
        // The callback has its own reference, because _grabbedTransform may point at the next bill
        // by the time this one lands.
        core::ExtensionMethods::MoveMoney(bill->transform(), _grabbedPosition, MONEY_FLY_DURATION,
                                          [refused] { MoneyFactory::Instance().Destroy(refused.Get()); });
        return;
    }
    // Without a stacking place the bill stays where it was let go, but it still counts as paid.
    platform::Vec3 target = bill->transform().position();
    // The count is that of the bills already there: the first bill goes to the reference point
    // itself, the third two thicknesses above it.
    if (platform::GameObject* ref = _scene.billsPositionRef.Get())
        target = ref->transform().position() +
                 platform::Vec3(0, 1, 0) * MoneyFactory::MONEY_THICKNESS * static_cast<float>(_billCountOnTable);
    else
        platform::Log::Warning("the bank cashier has no place on the table to stack bills");
    core::ExtensionMethods::MoveMoney(bill->transform(), target, MONEY_FLY_DURATION);
    _billCountOnTable += 1;
    _billsOnTable.emplace_back(bill);
    // Raised last, so that if a listener completes the task within this call, AttachBillsToCashier
    // already finds the bill in the list.
    if (BankEventManager* hub = BankEventManager::Instance()) hub->MoneyDroppedOnTable.Raise(_grabbedAmount);
}

void BankCashierController::DropGrabbedBill() {
    if (platform::GameObject* held = grabbedObject()) MoneyFactory::Instance().Destroy(held);
    _grabbedTransform.Reset();
}

void BankCashierController::OnCashierTaskCompleted(bool success) {
    Report(false, std::string(ProcessTypeName(currentTask)).c_str());
    taskSucceed = success;
    if (currentTask == ProcessType::Withdraw) {
        // The held bill is not in _billsOnTable, so it has to go here or it would be left behind
        // when the cashier walks off.
        DropGrabbedBill();
        AttachBillsToCashier();
    }
    if (platform::Animator* a = _scene.animator.Get()) a->SetTrigger(TRIGGER_BACK_TO_DESK);
    StopTakingTouches();
}

// Gathers the paid bills under one new object and hangs that on the character, whose walk then
// carries them. The object is made even when no bill was paid, so OnReturnedToDesk still has
// something to hand over.
void BankCashierController::AttachBillsToCashier() {
    platform::GameObject& bills = gameObject().world().CreateObject(BILLS_OBJECT_NAME);
    if (platform::GameObject* ref = _scene.billsPositionRef.Get()) {
        // The parent is placed before the bills are attached; moving it afterwards would shift
        // them along with it.
        bills.transform().SetPosition(ref->transform().position());
        bills.transform().SetRotation(ref->transform().rotation());
    }
    billsParent = &bills;
    for (const auto& b : _billsOnTable)
        if (platform::GameObject* bill = b.Get()) {
            // A bill still landing would keep flying in world space, away from the cashier.
            platform::KillTweensOf(*bill, true);
            bill->transform().SetParent(&bills.transform(), true);
        }
    _billsOnTable.clear();
    if (platform::GameObject* cashier = character()) bills.transform().SetParent(&cashier->transform(), true);
    else platform::Log::Warning("the bank cashier has no character to carry the bills");
}

// The bills are handed over before the process is reported complete, and after a failed withdrawal
// as well. The result is the one OnCashierTaskCompleted stored before the walk back.
void BankCashierController::OnReturnedToDesk() {
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) return;
    if (currentTask == ProcessType::Withdraw) {
        if (platform::GameObject* bills = billsParent.Get()) hub->MoneyPlacedOnDesk.Raise(bills->transform());
        else platform::Log::Warning("the bank cashier came back from the drawer without the bills");
    }
    hub->CustomerProcessCompleted.Raise(taskSucceed);
}

// A task connects three of these four; resetting them all saves asking which task it was.
void BankCashierController::StopTakingTouches() {
    _touchBegan.Reset();
    _touch.Reset();
    _touchMoved.Reset();
    _touchEnded.Reset();
}

}  // namespace counter
