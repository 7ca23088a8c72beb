#pragma once
#include <string>
#include <vector>

#include "core/data/pref_keys.hpp"
#include "core/input/swipe_direction.hpp"
#include "minigames/desk/atm/atm_process_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Visual;
}

namespace desk {

class ATMSignController;
class Document;

// The customer at the machine and what they hand over: the request drawn when the task
// begins (the process, its amount, the PIN and their name), the card and the check they swipe
// into the slot, and the stack of bills fed into it while a finger is held down.
class ATMCustomerController final : public platform::Component {
public:
    static constexpr int PIN_LENGTH = 4;
    static constexpr int WITHDRAW_LENGTH = 3;
    static constexpr int DEPOSIT_MIN = 400;
    static constexpr int DEPOSIT_MAX = 700;
    static constexpr int MONEY_STACK_AMOUNT = 100;
    static constexpr int BILL_VALUE = 10;
    static constexpr const char* KEY_PROCESS = core::prefs::KEY_LAST_ATM_PROCESS;

    // Where the machine's slot takes things, and how they get there.
    static constexpr float CARD_ENTRY_Z = 29.0f;
    static constexpr float CARD_INSERTED_Z = 27.225f;
    static constexpr float CHECK_ENTRY_Z = 26.74f;
    static constexpr float CHECK_INSERTED_Z = 25.0f;
    static constexpr float INSERT_ENTRY_DURATION = 0.5f;
    static constexpr float INSERT_DURATION = 2.0f;
    static constexpr platform::Vec3 CHECK_PRESENTED_POSITION{-15.23f, 7.25f, 29.19f};
    static constexpr float CHECK_PRESENT_DURATION = 0.7f;
    static constexpr platform::Vec3 CHECK_INSERT_EULER{90, 180, 0};
    static constexpr float CHECK_TURN_DURATION = 0.4f;
    static constexpr platform::Vec3 FACING_ATM_EULER{0, 0, 0};
    static constexpr float TURN_DURATION = 1.0f;
    static constexpr platform::Vec3 BILL_SLOT_POSITION{-15.235f, 7.265f, 24.8f};
    static constexpr platform::Vec3 BILL_EULER{0, -90, 0};
    static constexpr platform::Vec3 BILL_SCALE{1.5f, 1, 1.5f};
    static constexpr float BILL_FLY_DURATION = 0.25f;
    static constexpr double FEED_INTERVAL = 0.05;

    struct SceneData {
        platform::Ref<platform::GameObject> moneyStackPositionReference;
        platform::Ref<platform::GameObject> atmCard;
        platform::Ref<platform::GameObject> check;
        platform::Ref<Document> checkDocument;
        platform::Ref<platform::GameObject> checkSignArea;
        platform::Ref<ATMSignController> sign;
        platform::Ref<platform::Visual> textName;
        platform::Ref<platform::Visual> textAmount;
    };
    void SetSceneData(SceneData data);

    // Draws the request, stores the process for the next task, and listens for the swipes.
    void Init();
    void TurnToAtm();

    ATMProcessType Process() const { return _process; }
    int Amount() const { return _amount; }
    int PIN() const { return _pin; }
    const std::string& Name() const { return _name; }

    // The process after the stored one, stored in its place. A stored value that is not a
    // number starts the cycle again (with a log line); any number gives a process in it.
    static ATMProcessType NextProcess();
    // `length` digits from 1 to 9, read as one decimal number.
    static int RandomDigits(int length);

    void OnSwipe(core::SwipeDirection direction);
    void OnProcessStarted(ATMProcessType process);
    void OnSignCompleted();
    void OnTouchBegan(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);

    bool cardInserted() const { return _cardInserted; }
    bool depositStarted() const { return _depositStarted; }
    int depositedAmount() const { return _depositedAmount; }
    std::size_t billsInStack() const { return _moneyStack.size(); }
    std::size_t billsInFlight() const { return _flights.size(); }
    bool listeningToSwipes() const { return _swipe.Active(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Flight {
        platform::Ref<platform::GameObject> bill;
        platform::Vec3 from;
        float elapsed = 0;
        std::uint64_t launchFrame = 0;
    };

    void ListenToSwipes();
    void InsertCard();
    void InsertCheck();
    void Insert(platform::GameObject& item, float entryZ, float insertedZ, void (ATMCustomerController::*done)());
    void OnCardInserted();
    void OnCheckInserted();
    void ShowCheck();
    void PrepareDeposit();
    platform::Routine FeedBills();
    void StepFlights(float deltaTime);
    void StopListeningToTouches();

    SceneData _scene;
    ATMProcessType _process = ATMProcessType::Check;
    int _amount = 0;
    int _pin = 0;
    std::string _name;
    // Last in, first out: the top bill goes first.
    std::vector<platform::Ref<platform::GameObject>> _moneyStack;
    std::vector<Flight> _flights;
    int _depositedAmount = 0;
    bool _depositStarted = false;
    bool _cardInserted = false;
    platform::RoutineId _feeding;
    platform::Subscription _swipe;
    platform::Subscription _touchBegan;
    platform::Subscription _touchEnded;
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace desk
