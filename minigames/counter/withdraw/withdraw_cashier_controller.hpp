#pragma once

#include "minigames/counter/kit/cashier_hand.hpp"
#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace counter {

class WithdrawCustomer;
class WithdrawDeskController;
struct CustomerData;

// The cashier's hands: a touch on a drawer slot takes a bill of its kind, the finger drags it
// over the table, and letting go pays it out when it fits what is still owed, or sends it
// back to its slot when it does not.
class WithdrawCashierController final : public platform::Component {
public:
    static constexpr const char* MONEY_SLOT_LAYER = DrawerMoneySlotEventHandler::MONEY_SLOT_LAYER;
    static constexpr const char* DESK_LAYER = CashierHand::DESK_LAYER;
    static constexpr float GRAB_RAY_LENGTH = 100.0f;
    static constexpr float DRAG_RAY_LENGTH = 20.0f;
    static constexpr float MONEY_FLY_DURATION = 0.35f;
    static constexpr platform::Vec3 GRABBED_MONEY_EULER{0.0f, 90.0f, 0.0f};


    // Scene data: the drawer, and where paid-out bills are stacked on the table.
    void SetDesk(WithdrawDeskController& desk);
    void SetBillsPositionRef(platform::Transform& billsPositionRef);

    int grabbedAmount = 0;

    void Init();
    void OnWithdrawCustomerReachedToCounter(WithdrawCustomer& customer);
    void StartCustomerProcess(const CustomerData& data);
    void OnTouchBegan(platform::Vec2 position);
    void OnTouchMoved(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);
    void GrabObject(platform::Vec2 position);
    void GrabMoney(MoneyType type);
    void MoveGrabbedObject(platform::Vec2 position);
    void ReleaseMoney();
    void OnCustomerServed(bool result);
    void OnEmotionAnimationFinished();

    // The bill under the finger (or flying back to its slot), if any.
    platform::GameObject* grabbedObject() const { return _grabbedTransform.Get(); }
    int billCountOnTable() const { return _billCountOnTable; }
    // Subscribed to the touches of the customer at the counter.
    bool listening() const { return _touchBegan.Active(); }
    // A refused bill is on its way back to the drawer.
    bool returning() const { return _returning; }

private:
    void StopListening();
    void SetInput(bool enabled);

    platform::Ref<WithdrawDeskController> _desk;
    platform::Ref<platform::GameObject> _billsPositionRef;
    int _billCountOnTable = 0;
    platform::Ref<platform::GameObject> _grabbedTransform;
    platform::Vec3 _grabbedPosition{0, 0, 0};
    bool _returning = false;
    CashierHand _hand{"withdraw cashier", GRAB_RAY_LENGTH, DRAG_RAY_LENGTH};
    platform::Subscription _touchBegan;
    platform::Subscription _touchMoved;
    platform::Subscription _touchEnded;
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace counter
