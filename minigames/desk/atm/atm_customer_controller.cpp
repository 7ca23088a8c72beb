/*
 * Plays the customer's part at the ATM: draws the request, moves the card, the check or the bills
 * into the machine, and reports finished steps on the hub. Swipes drive the card and the check,
 * and a held touch drives the deposit. Init() draws the request and starts listening; after the
 * card is in, TurnToAtm() is called from outside, and a ProcessStarted event then brings out the
 * check or the bills. Completion callbacks hold a Ref to the customer and do nothing once it is
 * gone.
 */
#include "minigames/desk/atm/atm_customer_controller.hpp"

#include <cstdint>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "minigames/desk/atm/atm_sign_controller.hpp"
#include "minigames/desk/signature/document.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {

namespace {
ATMEventManager* Hub() {
    ATMEventManager* hub = ATMEventManager::Instance();
    if (!hub) platform::Log::Error("ATM customer found no ATM event manager");
    return hub;
}
}  // namespace

void ATMCustomerController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    _moneyStack.reserve(MONEY_STACK_AMOUNT);
    _flights.reserve(MONEY_STACK_AMOUNT);
}

// Moves the stored process number on by one and saves it at once, so the cycle goes on even if
// this task is left unfinished. With a count of 3, a stored 2 wraps to 0, and a stored -5 gives
// (-4 % 3 + 3) % 3 = 2.
ATMProcessType ATMCustomerController::NextProcess() {
    std::int64_t last = core::prefs::DEFAULT_LAST_ATM_PROCESS;
    if (platform::PlayerPrefs::HasKey(KEY_PROCESS)) {
        // A stored number reads the same whatever the default; a stored text does not.
        const int a = platform::PlayerPrefs::GetInt(KEY_PROCESS, -1), b = platform::PlayerPrefs::GetInt(KEY_PROCESS, 0);
        if (a == b) last = a;
        else platform::Log::Warning(std::string("\"") + KEY_PROCESS + "\" holds no number; the ATM begins its cycle again");
    }
    // In 64 bits, so the largest stored number still has a next one; never a negative remainder.
    const int next = static_cast<int>(((last + 1) % ATM_PROCESS_COUNT + ATM_PROCESS_COUNT) % ATM_PROCESS_COUNT);
    platform::PlayerPrefs::SetInt(KEY_PROCESS, next);
    return static_cast<ATMProcessType>(next);
}

int ATMCustomerController::RandomDigits(int length) {
    int value = 0;
    // Each draw becomes the new last digit: 4, 7 and 2 build up as 4, 47, 472. Draws start at 1,
    // so a leading zero cannot make the number too short. A length of ten or more can overflow the
    // int.
    for (int i = 0; i < length; ++i) value = value * 10 + platform::Random::Range(1, 10);
    return value;
}

void ATMCustomerController::Init() {
    if (ATMSignController* sign = _scene.sign.Get()) sign->Init();
    else platform::Log::Error("ATM customer has no sign controller for the check");
    _depositStarted = false;
    _moneyStack.clear();

    // The process is drawn first because it decides how the amount is drawn.
    _process = NextProcess();
    _amount = _process == ATMProcessType::Deposit ? platform::Random::Range(DEPOSIT_MIN, DEPOSIT_MAX)
                                                  : RandomDigits(WITHDRAW_LENGTH);
    _pin = RandomDigits(PIN_LENGTH);
    _name = counter::CustomerFactory::Instance().GetRandomCustomerName();

    ListenToSwipes();
    _hubSubscriptions.Clear();
    if (ATMEventManager* hub = Hub()) {
        _hubSubscriptions += hub->ProcessStarted.Add([this](ATMProcessType p) { OnProcessStarted(p); });
        _hubSubscriptions += hub->SignCompleted.Add([this] { OnSignCompleted(); });
    }
}

// Called from Init() for the card and again when the signed check has been turned, because
// Insert() drops the subscription each time.
void ATMCustomerController::ListenToSwipes() {
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("ATM customer found no input controller");
        return;
    }
    _swipe = input->Swipe.Add([this](core::SwipeDirection d) { OnSwipe(d); });
}

void ATMCustomerController::OnSwipe(core::SwipeDirection direction) {
    if (direction != core::SwipeDirection::Up && direction != core::SwipeDirection::Left) return;
    if (ATMEventManager* hub = Hub()) hub->InsertingStarted.Raise();
    // _cardInserted is set only when the card's movement has finished, so the first accepted swipe
    // moves the card and a later one the check.
    if (_cardInserted) InsertCheck();
    else InsertCard();
}

// Moves the item to entryZ, then on to insertedZ, and calls done on this customer. The card and
// the check share the movement, and done lets each report its own event.
void ATMCustomerController::Insert(platform::GameObject& item, float entryZ, float insertedZ,
                                   void (ATMCustomerController::*done)()) {
    // Listening stops before the item moves, so a second swipe cannot start another sequence on
    // it.
    _swipe.Reset();
    platform::Ref<ATMCustomerController> self = this;
    platform::Transform& t = item.transform();
    platform::NewSequence(item)
        .Append(platform::MoveZ(t, entryZ, INSERT_ENTRY_DURATION))
        .Append(platform::MoveZ(t, insertedZ, INSERT_DURATION).OnUpdate([] {
            // Tied to the second move alone, so the buzz lasts while the item slides in, not while
            // it approaches.
            core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Soft);
        }))
        .OnComplete([self, done] {
            if (ATMCustomerController* customer = self.Get()) (customer->*done)();
        });
}

void ATMCustomerController::InsertCard() {
    platform::GameObject* card = _scene.atmCard.Get();
    if (!card) {
        platform::Log::Error("ATM customer has no card to insert");
        return;
    }
    Insert(*card, CARD_ENTRY_Z, CARD_INSERTED_Z, &ATMCustomerController::OnCardInserted);
}

void ATMCustomerController::InsertCheck() {
    platform::GameObject* check = _scene.check.Get();
    if (!check) {
        platform::Log::Error("ATM customer has no check to insert");
        return;
    }
    Insert(*check, CHECK_ENTRY_Z, CHECK_INSERTED_Z, &ATMCustomerController::OnCheckInserted);
}

void ATMCustomerController::OnCardInserted() {
    _cardInserted = true;
    if (ATMEventManager* hub = Hub()) hub->CardInserted.Raise();
}

void ATMCustomerController::OnCheckInserted() {
    if (ATMEventManager* hub = Hub()) hub->CheckInserted.Raise();
}

void ATMCustomerController::TurnToAtm() {
    platform::Ref<ATMCustomerController> self = this;
    platform::Rotate(transform(), FACING_ATM_EULER, TURN_DURATION).OnComplete([self] {
        if (self.Get())
            if (ATMEventManager* hub = Hub()) hub->CustomerTurnedToAtm.Raise();
    });
}

void ATMCustomerController::OnProcessStarted(ATMProcessType process) {
    switch (process) {
        case ATMProcessType::Check: ShowCheck(); break;
        case ATMProcessType::Deposit: PrepareDeposit(); break;
        case ATMProcessType::Withdraw: break;
    }
}

void ATMCustomerController::ShowCheck() {
    // The labels are filled in before the check moves, so it never arrives blank.
    if (platform::Visual* name = _scene.textName.Get()) name->SetLabel(_name);
    if (platform::Visual* amount = _scene.textAmount.Get()) amount->SetLabel("$" + std::to_string(_amount));
    platform::GameObject* check = _scene.check.Get();
    if (!check) {
        platform::Log::Error("ATM customer has no check to hand over");
        return;
    }
    platform::Ref<ATMCustomerController> self = this;
    platform::Move(check->transform(), CHECK_PRESENTED_POSITION, CHECK_PRESENT_DURATION)
        .SetEase(platform::Ease::OutCirc)
        .OnComplete([self] {
            ATMCustomerController* customer = self.Get();
            if (!customer) return;
            // The signing area is switched on only when the check has come to rest, and before the
            // event that passes its document on.
            if (platform::GameObject* area = customer->_scene.checkSignArea.Get()) area->SetActive(true);
            Document* document = customer->_scene.checkDocument.Get();
            ATMEventManager* hub = Hub();
            if (document && hub) hub->ShowCheckAnimationCompleted.Raise(*document);
            else if (!document) platform::Log::Error("the ATM's check is not a paper that can be signed");
        });
}

void ATMCustomerController::OnSignCompleted() {
    platform::GameObject* check = _scene.check.Get();
    if (!check) return;
    platform::Ref<ATMCustomerController> self = this;
    platform::Rotate(check->transform(), CHECK_INSERT_EULER, CHECK_TURN_DURATION).OnComplete([self] {
        ATMCustomerController* customer = self.Get();
        if (!customer) return;
        if (ATMEventManager* hub = Hub()) hub->CheckReadyForInsert.Raise();
        // Swipes are heard again only after the turn, so the check cannot be pushed in while it is
        // still rotating.
        customer->ListenToSwipes();
    });
}

void ATMCustomerController::PrepareDeposit() {
    _depositedAmount = 0;
    _moneyStack.clear();
    // A flight left from an earlier try would go on moving its bill while the new stack is laid
    // out.
    _flights.clear();
    // Every money object goes back first, so a retry starts from a clean table.
    counter::MoneyFactory& money = counter::MoneyFactory::Instance();
    money.DestroyAll();
    platform::GameObject* reference = _scene.moneyStackPositionReference.Get();
    const platform::Vec3 bottom = reference ? reference->transform().position() : platform::Vec3(0);
    if (!reference) platform::Log::Error("ATM customer has no place for the deposit's bills");
    for (int i = 0; i < MONEY_STACK_AMOUNT; ++i) {
        platform::GameObject* bill = money.CreateMoney(counter::MoneyType::BillTen);
        // The deposit then goes on with the bills made so far.
        if (!bill) break;
        bill->transform().SetEulerAngles(BILL_EULER);
        bill->transform().SetLocalScale(BILL_SCALE);
        // Bill 0 lies at the reference and bill 3 three thicknesses above it. The last one added
        // is the top of the stack, which FeedBills() takes first.
        bill->transform().SetPosition(bottom + platform::Vec3(0, 1, 0) * counter::MoneyFactory::MONEY_THICKNESS *
                                                   static_cast<float>(i));
        _moneyStack.push_back(bill);
    }
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("ATM customer found no input controller");
        return;
    }
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
}

void ATMCustomerController::OnTouchBegan(platform::Vec2) {
    // Another finger put down during feeding must not start a second routine.
    if (_depositStarted) return;
    _depositStarted = true;
    _feeding = StartRoutine(FeedBills());
}

platform::Routine ATMCustomerController::FeedBills() {
    // The first bill goes without a wait, so a touch held a little over two intervals feeds three.
    // When the stack runs out the feeding ends, but the result still waits for the finger to lift.
    while (!_moneyStack.empty()) {
        platform::GameObject* bill = _moneyStack.back().Get();
        _moneyStack.pop_back();
        // A bill that no longer exists is not flown but is still counted below. The sum grows as
        // bills leave the stack, not as they land.
        if (bill) _flights.push_back({bill, bill->transform().position(), 0, platform::Time::frameCount()});
        if (ATMEventManager* hub = Hub()) hub->BillDeposited.Raise();
        _depositedAmount += BILL_VALUE;
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
        co_await platform::Wait::Seconds(FEED_INTERVAL);
    }
}

// Lifting the finger settles the deposit. With 250 asked for, a sum of 249 fails, while 250 or
// more completes the task.
void ATMCustomerController::OnTouchEnded(platform::Vec2) {
    if (!_depositStarted) return;
    _depositStarted = false;
    // One touch is one try: touches are heard again only after PrepareDeposit() has run.
    StopListeningToTouches();
    StopRoutine(_feeding);
    ATMEventManager* hub = Hub();
    if (!hub) return;
    // Exactly the amount is what was asked for: the balance line reads $0 in green.
    if (_depositedAmount >= _amount) hub->TaskCompleted.Raise();
    else hub->TaskFailed.Raise();
}

void ATMCustomerController::Update() { StepFlights(platform::Time::deltaTime()); }

// Moves the flying bills in straight lines and drops finished ones in the same pass. Flights that
// go on are written to the front of the vector, and the resize cuts off the rest.
void ATMCustomerController::StepFlights(float deltaTime) {
    if (_flights.empty()) return;
    const std::uint64_t frame = platform::Time::frameCount();
    std::size_t kept = 0;
    for (Flight& f : _flights) {
        platform::GameObject* bill = f.bill.Get();
        // A bill given back mid-flight is no longer moved.
        if (!bill || !bill->activeSelf()) continue;
        bool landed = false;
        // Like a tween, it moves from the frame after it was let go.
        if (f.launchFrame < frame) {
            f.elapsed += deltaTime;
            landed = f.elapsed >= BILL_FLY_DURATION;
            // Held at 1 on landing, so a long frame puts the bill exactly in the slot and not
            // beyond it. At half the duration t is 0.5 and the bill is midway.
            const float t = landed ? 1.0f : f.elapsed / BILL_FLY_DURATION;
            bill->transform().SetPosition(f.from + (BILL_SLOT_POSITION - f.from) * t);
        }
        // kept never runs ahead of the flight being read, so no unread one is overwritten.
        if (!landed) _flights[kept++] = f;
    }
    _flights.resize(kept);
}

void ATMCustomerController::StopListeningToTouches() {
    _touchBegan.Reset();
    _touchEnded.Reset();
}

// The listeners capture a bare this, so they have to go before the component does.
void ATMCustomerController::OnDestroy() {
    StopListeningToTouches();
    _swipe.Reset();
    _hubSubscriptions.Clear();
}

}  // namespace desk
