/*
 * Lets the player pay out a withdrawal by dragging bills from the drawer to the table. A
 * customer's arrival fills the drawer and connects touch; a touch on a slot takes a bill, moving
 * drags it, and lifting the finger either stacks it and raises MoneyDroppedOnTable or sends it
 * back. While a bill flies back, _returning blocks other touches. CustomerServed disconnects
 * touch, and the end of the emotion animation clears the bills. SetDesk must come before Init,
 * which also starts the desk.
 */
#include "minigames/counter/withdraw/withdraw_cashier_controller.hpp"

#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/counter/kit/withdraw_customer.hpp"
#include "minigames/counter/withdraw/withdraw_desk_controller.hpp"
#include "platform/log/log.hpp"

namespace counter {

void WithdrawCashierController::SetDesk(WithdrawDeskController& desk) { _desk = &desk; }

void WithdrawCashierController::SetBillsPositionRef(platform::Transform& billsPositionRef) {
    // The spot's transform is asked for at each drop, so later bills follow if it is moved.
    _billsPositionRef = &billsPositionRef.gameObject();
}

void WithdrawCashierController::Init() {
    if (WithdrawDeskController* desk = _desk.Get()) desk->Init();
    else platform::Log::Error("withdraw cashier has no drawer");
    // Looked up once: a touch costs no name search.
    _hand.Init();
    // Cleared before subscribing again, so that a repeated Init does not double the handlers.
    _hubSubscriptions.Clear();
    BankEventManager* hub = BankEventManager::Instance();
    if (!hub) {
        platform::Log::Error("withdraw cashier found no bank event manager");
        return;
    }
    _hubSubscriptions += hub->CustomerServed.Add([this](bool result) { OnCustomerServed(result); });
    _hubSubscriptions += hub->EmotionAnimationFinished.Add([this] { OnEmotionAnimationFinished(); });
    _hubSubscriptions += hub->WithdrawCustomerReachedToCounter.Add(
        [this](WithdrawCustomer& customer) { OnWithdrawCustomerReachedToCounter(customer); });
}

void WithdrawCashierController::OnWithdrawCustomerReachedToCounter(WithdrawCustomer& customer) {
    // The drawer is set before touch is connected, so the first touch already finds this
    // customer's amount. Without an input controller the drawer is still filled, but no bill can
    // be taken.
    StartCustomerProcess(customer.Data());
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("withdraw cashier found no input controller");
        return;
    }
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    _touchMoved = input->TouchMoved.Add([this](platform::Vec2 p) { OnTouchMoved(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
    input->SetInputEnabled(true);
}

void WithdrawCashierController::StartCustomerProcess(const CustomerData& data) {
    if (WithdrawDeskController* desk = _desk.Get()) desk->SetMoneyDrawer(data.MoneyAmount);
    // The count sets the height of the stack, so each customer's stack starts at the table again.
    _billCountOnTable = 0;
}

void WithdrawCashierController::OnTouchBegan(platform::Vec2 position) { GrabObject(position); }

void WithdrawCashierController::OnTouchMoved(platform::Vec2 position) {
    // During the flight back the tween moves the bill, and a drag would pull against it.
    if (grabbedObject() && !_returning) MoveGrabbedObject(position);
}

void WithdrawCashierController::OnTouchEnded(platform::Vec2 position) {
    if (!grabbedObject() || _returning) return;
    // The finger may have lifted at a point no move reported, so the bill is brought there first.
    MoveGrabbedObject(position);
    ReleaseMoney();
}

void WithdrawCashierController::GrabObject(platform::Vec2 position) {
    if (_returning) return;
    DrawerMoneySlotEventHandler* slot = _hand.SlotAt(position);
    // Checked before the held bill is looked at, so a touch beside the slots destroys nothing.
    if (!slot) return;
    // A bill still held from a touch that never ended goes back before the next one is taken.
    if (platform::GameObject* stale = grabbedObject()) MoneyFactory::Instance().Destroy(stale);
    // Kept as the place a bill that is too big flies back to.
    _grabbedPosition = slot->transform().position();
    GrabMoney(slot->Type());
}

void WithdrawCashierController::GrabMoney(MoneyType type) {
    // Taken from the slot: until the finger is over the table it lies where it was picked up.
    platform::GameObject* bill = CashierHand::TakeBill(type, _grabbedPosition, GRABBED_MONEY_EULER);
    if (!bill) return;
    _grabbedTransform = bill;
    grabbedAmount = MoneyTypeFaceValue(type);
}

void WithdrawCashierController::MoveGrabbedObject(platform::Vec2 position) {
    platform::GameObject* bill = grabbedObject();
    if (!bill) return;
    // Off the table DeskAt gives no point, and the bill stays where it last was.
    if (const std::optional<platform::Vec3> over = _hand.DeskAt(position)) bill->transform().SetPosition(*over);
}

void WithdrawCashierController::ReleaseMoney() {
    platform::GameObject* bill = grabbedObject();
    WithdrawDeskController* desk = _desk.Get();
    if (!bill || !desk) return;
    // An exact match is accepted: with 50 owed a 50 bill is laid down, while with 20 owed it goes
    // back.
    if (desk->GetRemainingBalance() < grabbedAmount) {
        // Too big for what is owed: back to its slot, and no touch until it is there.
        _returning = true;
        SetInput(false);
        // The scene may be torn down during the flight, so the callback holds references it asks
        // again instead of a plain this.
        platform::Ref<WithdrawCashierController> self = this;
        platform::Ref<platform::GameObject> returned = bill;
        core::ExtensionMethods::MoveMoney(bill->transform(), _grabbedPosition, MONEY_FLY_DURATION, [self, returned] {
            MoneyFactory::Instance().Destroy(returned.Get());
            WithdrawCashierController* cashier = self.Get();
            if (!cashier) return;
            // Emptied only if it still refers to the returned bill, so a different one would not
            // be lost.
            if (cashier->_grabbedTransform.Get() == returned.Get()) cashier->_grabbedTransform.Reset();
            cashier->_returning = false;
            cashier->SetInput(true);
        });
        return;
    }
    // The first bill lies at the marked spot; the third, with a count of 2, lies two thicknesses
    // above it. Without the spot a bill stays where it was dropped.
    platform::Vec3 target = bill->transform().position();
    if (platform::GameObject* ref = _billsPositionRef.Get())
        target = ref->transform().position() +
                 platform::Vec3(0, 1, 0) * MoneyFactory::MONEY_THICKNESS * static_cast<float>(_billCountOnTable);
    else
        platform::Log::Warning("withdraw cashier has no place on the table to stack bills");
    core::ExtensionMethods::MoveMoney(bill->transform(), target, MONEY_FLY_DURATION);
    // The hand is emptied and the count raised before the event, so a handler that serves the
    // customer at once finds this drop finished.
    _grabbedTransform.Reset();
    _billCountOnTable += 1;
    if (BankEventManager* hub = BankEventManager::Instance()) hub->MoneyDroppedOnTable.Raise(grabbedAmount);
}

// The result does not matter here: right or wrong, no more bills may be moved for this customer.
void WithdrawCashierController::OnCustomerServed(bool) {
    StopListening();
    SetInput(false);
}

// Bills are cleared only now, so they stay in view while the customer reacts.
void WithdrawCashierController::OnEmotionAnimationFinished() { MoneyFactory::Instance().DestroyAll(); }

void WithdrawCashierController::StopListening() {
    _touchBegan.Reset();
    _touchMoved.Reset();
    _touchEnded.Reset();
}

void WithdrawCashierController::SetInput(bool enabled) {
    if (core::InputController* input = core::InputController::Instance()) input->SetInputEnabled(enabled);
}

}  // namespace counter
