#pragma once
#include <vector>

#include "minigames/counter/kit/cashier_hand.hpp"
#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_type.hpp"
#include "minigames/counter/kit/process_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Animator;
}

namespace counter {

class CashierDeskController;
class Customer;
class MoneyCountingMachine;
struct CustomerData;

// The cashier of the Bank counter game: it waits for the decision about the customer at the
// counter and stamps the check; for an approved genuine customer it walks to the cash drawer
// or to the counting machine, takes the player's touches there (bills dragged onto the table,
// or a finger held on the machine), and walks back with the result. Its animation moves it and
// calls back at the stamp's impact, on arrival at its task and on its return to the desk.
class BankCashierController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_APPLY_STAMP = "ApplyStamp";
    static constexpr const char* TRIGGER_MOVE_TO_DRAWER = "Drawer";
    static constexpr const char* TRIGGER_MOVE_TO_MACHINE = "CountingMachine";
    static constexpr const char* TRIGGER_BACK_TO_DESK = "BackToDesk";
    static constexpr const char* EVENT_STAMP_APPLIED = "OnStampApplied";
    static constexpr const char* EVENT_CASHIER_READY_FOR_TASK = "OnCashierReadyForTask";
    static constexpr const char* EVENT_RETURNED_TO_DESK = "OnReturnedToDesk";
    // The progression reported from the arrival at the counter to the decision.
    static constexpr const char* STAMP_PROGRESSION = "Stamp";
    static constexpr const char* BILLS_OBJECT_NAME = "Bills";
    static constexpr float SHAKE_MAGNITUDE = 2.0f;
    static constexpr float SHAKE_ROUGHNESS = 4.0f;
    static constexpr float SHAKE_FADE_IN = 0.3f;
    static constexpr float SHAKE_FADE_OUT = 0.3f;
    static constexpr const char* MONEY_SLOT_LAYER = DrawerMoneySlotEventHandler::MONEY_SLOT_LAYER;
    static constexpr const char* DESK_LAYER = CashierHand::DESK_LAYER;
    static constexpr float GRAB_RAY_LENGTH = 100.0f;
    static constexpr float DRAG_RAY_LENGTH = 20.0f;
    static constexpr float MONEY_FLY_DURATION = 0.35f;
    static constexpr platform::Vec3 GRABBED_MONEY_EULER{0.0f, 90.0f, 0.0f};

    // The scene's cashier, or null when none is awake.
    static BankCashierController* Instance() { return _instance.Get(); }

    struct SceneData {
        platform::Ref<platform::Animator> animator;  // the cashier character's
        platform::Ref<CashierDeskController> desk;
        platform::Ref<MoneyCountingMachine> machine;
        // Where paid-out bills are stacked on the table.
        platform::Ref<platform::GameObject> billsPositionRef;
    };
    void SetSceneData(SceneData data);

    // The business of the customer being served.
    ProcessType currentTask = ProcessType::Withdraw;
    // The last decision, true = approve.
    bool decision = false;
    // The result of the last drawer or machine task.
    bool taskSucceed = false;
    // The paid-out bills carried to the customer.
    platform::Ref<platform::GameObject> billsParent;

    void Init();
    void OnCustomerReachedToCounter(Customer& customer);
    void OnDecisionMade(bool approve);
    void ApplyStamp(bool approve);
    void OnStampApplied();
    void OnCustomerProcessStarted(CustomerData& data);
    void StartCustomerProcess(const CustomerData& data);
    void OnCashierReadyForTask();
    void OnTouchBegan(platform::Vec2 position);
    void OnTouch(platform::Vec2 position);
    void OnTouchMoved(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);
    void GrabObject(platform::Vec2 position);
    void GrabMoney(MoneyType type);
    void MoveGrabbedObject(platform::Vec2 position);
    void ReleaseMoney();
    void OnCashierTaskCompleted(bool success);
    void AttachBillsToCashier();
    void OnReturnedToDesk();

    // Listening for the decision about the customer at the counter.
    bool awaitingDecision() const { return _decisionMade.Active(); }
    // Taking touches at the drawer or the machine.
    bool takingTouches() const { return _touchBegan.Active(); }
    platform::GameObject* grabbedObject() const { return _grabbedTransform.Get(); }
    int grabbedAmount() const { return _grabbedAmount; }
    int billCountOnTable() const { return _billCountOnTable; }
    const std::vector<platform::Ref<platform::GameObject>>& billsOnTable() const { return _billsOnTable; }
    platform::GameObject* character() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A progression start or completion for the analytics service, when it is up.
    static void Report(bool started, const char* name);
    void StopTakingTouches();
    // A bill left in the hand when the task ends is neither paid nor carried: back it goes.
    void DropGrabbedBill();

    inline static platform::Ref<BankCashierController> _instance;

    SceneData _scene;
    int _billCountOnTable = 0;
    platform::Ref<platform::GameObject> _grabbedTransform;
    int _grabbedAmount = 0;
    platform::Vec3 _grabbedPosition{0, 0, 0};
    std::vector<platform::Ref<platform::GameObject>> _billsOnTable;
    CashierHand _hand{"bank cashier", GRAB_RAY_LENGTH, DRAG_RAY_LENGTH};
    platform::Subscriptions _hubSubscriptions;
    platform::Subscriptions _animationEvents;
    platform::Subscription _decisionMade;
    platform::Subscription _touchBegan;
    platform::Subscription _touch;
    platform::Subscription _touchMoved;
    platform::Subscription _touchEnded;
};

}  // namespace counter
