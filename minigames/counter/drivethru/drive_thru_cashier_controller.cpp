/*
 * Runs the cashier's side of a drive-thru payment as a chain of events. A car at the counter fills
 * in the check and calls the tube, whose arrival shows the check. The signature hides it, sets up
 * the drawer and starts listening to touches, which drag bills from the drawer to the tube one at
 * a time. When the task is completed the tube goes back, and its arrival returns the bills, stops
 * the listening and reports the customer as served. SetSceneData has to run before Init, which
 * reads the scene objects.
 */
#include "minigames/counter/drivethru/drive_thru_cashier_controller.hpp"

#include <string>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_customer.hpp"
#include "minigames/counter/drivethru/drive_thru_desk_controller.hpp"
#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/drivethru/drive_thru_sign_controller.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/tweens.hpp"

namespace counter {

// A type outside the table is worth 0 instead of reading past its end.
int DriveThruCashierController::FaceValue(MoneyType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < MONEY_TYPE_COUNT ? MONEY_TYPE_TO_VALUE[static_cast<std::size_t>(i)] : 0;
}

DriveThruCustomer* DriveThruCashierController::currentCustomer() const { return _currentCustomer.Get(); }

void DriveThruCashierController::SetSceneData(SceneData data) {
    _scene = std::move(data);
    // Handlers on an earlier tube are dropped first, so setting the scene data again does not make
    // one arrival count twice.
    _tubeEvents.Clear();
    if (platform::Animator* tube = _scene.bankAnimator.Get()) {
        _tubeEvents += tube->On(EVENT_TUBE_REACHED_TO_CASHIER, [this] { OnTubeReachedToCashier(); });
        _tubeEvents += tube->On(EVENT_TUBE_REACHED_TO_CUSTOMER, [this] { OnTubeReachedToCustomer(); });
    }
}

void DriveThruCashierController::Init() {
    if (platform::GameObject* check = _scene.signCheck.Get()) {
        const platform::Transform& t = check->transform();
        // HideCheck returns the check to this pose, so Init must run while the check is still at
        // rest; after ShowCheck it would record the shown pose as the starting one.
        _signCheckInitialScale = t.localScale();
        _signCheckInitialPosition = t.localPosition();
        _signCheckInitialEulerAngles = t.localEulerAngles();
        _signDocument = check->GetComponent<desk::Document>();
        _signRenderer = check->GetComponentInChildren<platform::SpriteRenderer>(true);
        // The sprite from before any signature is kept, and HideCheck puts it back to blank the
        // check.
        if (platform::SpriteRenderer* renderer = _signRenderer.Get()) _signSprite = renderer->sprite();
        if (!_signDocument || !_signRenderer) platform::Log::Error("the drive-thru check has no place for a signature");
    } else {
        platform::Log::Error("the drive-thru cashier has no check to print");
    }
    if (DriveThruDeskController* desk = _scene.desk.Get()) desk->Init();
    else platform::Log::Error("the drive-thru cashier has no drawer");
    if (DriveThruSignController* sign = _scene.sign.Get()) sign->Init();
    else platform::Log::Error("the drive-thru cashier has no signature pad");
    // Looked up once: a touch costs no name search.
    _moneySlotMask = platform::LayerMask::GetMask({MONEY_SLOT_LAYER});
    _deskMask = platform::LayerMask::GetMask({DESK_LAYER});
    // Clearing first keeps a repeated Init from handling each event twice. The drawer and the
    // signature pad are already set up by now, so a missing hub costs only the event handling.
    _hubSubscriptions.Clear();
    DriveThruEventManager* hub = DriveThruEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the drive-thru cashier found no drive-thru event manager");
        return;
    }
    _hubSubscriptions += hub->CustomerReachedToCounter.Add([this](DriveThruCustomer& car) { OnCustomerReachedToCounter(car); });
    _hubSubscriptions += hub->CashierTaskCompleted.Add([this] { OnCashierTaskCompleted(); });
    _hubSubscriptions += hub->SignCompleted.Add([this] { OnSignCompleted(); });
}

void DriveThruCashierController::OnCustomerReachedToCounter(DriveThruCustomer& car) {
    // Stored before UpdateCheck, which reads the name and the amount from it.
    _currentCustomer = &car;
    UpdateCheck();
    SendTubeToCashier();
}

// Without a car or its data the check is left as it was. An amount of 120 is printed as "$120".
void DriveThruCashierController::UpdateCheck() {
    DriveThruCustomer* car = _currentCustomer.Get();
    if (!car || !car->Data) return;
    // The drive-thru pays whoever comes: the check carries the customer's own name.
    if (platform::Visual* name = _scene.textName.Get()) name->SetLabel(car->Data->Name);
    if (platform::Visual* amount = _scene.textAmount.Get()) amount->SetLabel("$" + std::to_string(car->Data->MoneyAmount));
    // HideCheck switched the check off after the last signature, so it has to be on again before
    // ShowCheck moves it.
    if (platform::GameObject* check = _scene.signCheck.Get()) check->SetActive(true);
}

// Only starts the tube's journey. Its end comes back as an animator event, and the next step of
// the payment waits for that.
void DriveThruCashierController::Trigger(const char* trigger) {
    if (platform::Animator* tube = _scene.bankAnimator.Get()) tube->SetTrigger(trigger);
    else platform::Log::Error("the drive-thru cashier has no tube to send");
}

void DriveThruCashierController::SendTubeToCashier() { Trigger(TRIGGER_TO_CASHIER); }

void DriveThruCashierController::OnTubeReachedToCashier() { ShowCheck(); }

void DriveThruCashierController::ShowCheck() {
    platform::GameObject* check = _scene.signCheck.Get();
    if (!check) return;
    platform::Move(check->transform(), CHECK_SHOW_POSITION, CHECK_ANIMATION_DURATION);
    // The move and the turn last equally long, so the end of the turn stands for both.
    platform::Rotate(check->transform(), CHECK_SHOW_EULER, CHECK_ANIMATION_DURATION).OnComplete([this] {
        // Set before the event is raised, so that a signature given from within a handler is
        // already accepted.
        _awaitingSignature = true;
        desk::Document* document = _signDocument.Get();
        DriveThruEventManager* hub = DriveThruEventManager::Instance();
        if (document && hub) hub->ShowCheckAnimationCompleted.Raise(*document);
    });
}

void DriveThruCashierController::OnSignCompleted() {
    // One signature per check: a second one must not set the drawer up again mid-payment.
    if (!_awaitingSignature) return;
    DriveThruCustomer* car = _currentCustomer.Get();
    if (!car || !car->Data) {
        platform::Log::Error("a check was signed at the drive-thru with no car at the window");
        return;
    }
    // Used up only once a car is confirmed, so a signature with no car at the window leaves the
    // check still waiting for one.
    _awaitingSignature = false;
    HideCheck();
    if (DriveThruDeskController* desk = _scene.desk.Get()) desk->SetMoneyDrawer(car->Data->MoneyAmount);
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("the drive-thru cashier found no input controller");
        return;
    }
    // Listening starts only here, so the drawer gives out no bills before the check is signed.
    // StopListening ends it when the tube reaches the customer.
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
    _touchMoved = input->TouchMoved.Add([this](platform::Vec2 p) { OnTouchMoved(p); });
}

// Shrinks the check and then prepares it for the next car. The caller does not wait: the drawer is
// set up while the check is still shrinking.
void DriveThruCashierController::HideCheck() {
    platform::GameObject* check = _scene.signCheck.Get();
    if (!check) return;
    platform::Scale(check->transform(), 0.0f, CHECK_ANIMATION_DURATION)
        .SetEase(platform::Ease::OutExpo)
        .OnComplete([this, check] {
            // Switched off before its pose is restored, so it does not flash up at full size.
            // Without the restored scale the next check would come in at size 0.
            check->SetActive(false);
            platform::Transform& t = check->transform();
            t.SetLocalScale(_signCheckInitialScale);
            t.SetLocalEulerAngles(_signCheckInitialEulerAngles);
            t.SetLocalPosition(_signCheckInitialPosition);
            // The signature is wiped: the next check comes in blank.
            if (platform::SpriteRenderer* renderer = _signRenderer.Get()) renderer->SetSprite(_signSprite);
        });
}

void DriveThruCashierController::OnTouchBegan(platform::Vec2 position) { GrabObject(position); }

void DriveThruCashierController::OnTouchMoved(platform::Vec2 position) {
    // A refused bill belongs to its return flight, and a drag would pull against it.
    if (grabbedObject() && !_returning) MoveGrabbedObject(position);
}

void DriveThruCashierController::OnTouchEnded(platform::Vec2 position) {
    if (!grabbedObject() || _returning) return;
    // The bill follows the finger one last time, so its flight starts from where the touch ended.
    MoveGrabbedObject(position);
    ReleaseMoney();
}

// Turns a touch into a held bill. The ray tests the money slot layer alone, so objects on other
// layers do not block it. A touch that meets no slot is ignored.
void DriveThruCashierController::GrabObject(platform::Vec2 position) {
    if (_returning) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Error("drive-thru cashier: no main camera to find the drawer slots with");
        return;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(position), GRAB_RAY_LENGTH, _moneySlotMask, &hit)) return;
    platform::GameObject* slotObject = hit.gameObject();
    // The collider may sit on a child of the slot, so the search goes up through the parents.
    auto* slot = slotObject ? slotObject->GetComponentInParent<DrawerMoneySlotEventHandler>() : nullptr;
    if (!slot) {
        platform::Log::Warning("drive-thru cashier: \"" + (slotObject ? slotObject->name() : std::string("?")) +
                               "\" is on the money slot layer but hands out no bill");
        return;
    }
    // A bill still held from a touch that never ended goes back before the next one is taken.
    if (platform::GameObject* stale = grabbedObject()) MoneyFactory::Instance().Destroy(stale);
    // Serves twice: the new bill appears here, and ReleaseMoney sends a refused one back here.
    _grabbedPosition = slot->transform().position();
    GrabMoney(slot->Type());
}

void DriveThruCashierController::GrabMoney(MoneyType type) {
    platform::GameObject* bill = MoneyFactory::Instance().CreateMoney(type);
    if (!bill) return;
    platform::Transform& t = bill->transform();
    t.SetPosition(_grabbedPosition);
    t.SetLocalEulerAngles(GRABBED_MONEY_LOCAL_EULER);
    t.SetLocalScale(platform::Vec3(GRABBED_MONEY_SCALE));
    _grabbedTransform = bill;
    // ReleaseMoney compares this value with the balance and reports it when the bill is placed.
    _grabbedAmount = FaceValue(type);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
}

void DriveThruCashierController::MoveGrabbedObject(platform::Vec2 position) {
    platform::GameObject* bill = grabbedObject();
    platform::Camera* camera = platform::Camera::main();
    if (!bill || !camera) return;
    platform::RaycastHit hit;
    // When the ray misses the desk, the bill stays at its last position.
    if (platform::Physics::Raycast(camera->ScreenPointToRay(position), DRAG_RAY_LENGTH, _deskMask, &hit))
        bill->transform().SetPosition(hit.point);
}

// Decides whether the held bill is paid or refused. With 15 still owed, a 20 goes back to its slot
// and a 10 goes into the tube; a bill equal to the balance is accepted.
void DriveThruCashierController::ReleaseMoney() {
    platform::GameObject* bill = grabbedObject();
    DriveThruDeskController* desk = _scene.desk.Get();
    // Without a drawer there is no balance to check, so the bill stays held until the next grab
    // replaces it.
    if (!bill || !desk) return;
    if (desk->GetRemainingBalance() < _grabbedAmount) {
        // Too big for what is owed: back to its slot, and no touch until it is there.
        _returning = true;
        SetInput(false);
        // Each return flight gets its own number, so a late callback from an earlier flight cannot
        // land the bill of a newer one.
        const std::uint64_t serial = ++_returnSerial;
        _returnFlight = core::ExtensionMethods::MoveMoney(bill->transform(), _grabbedPosition, MONEY_FLY_DURATION,
                                                          [this, serial] { LandReturnedBill(serial); });
        return;
    }
    if (platform::GameObject* parent = _scene.billsParent.Get()) bill->transform().SetParent(&parent->transform(), true);
    // The fallback when there is no reference point: the bill stays where it was dropped, but is
    // still turned and counted.
    platform::Vec3 target = bill->transform().position();
    if (platform::GameObject* ref = _scene.billsPositionRef.Get())
        target = ref->transform().position() +
                 platform::Vec3(0, 0, 1) * TUBE_BILL_SPACING * static_cast<float>(_billCountInTube);
    else
        platform::Log::Warning("the drive-thru tube has no place to lay bills in");
    core::ExtensionMethods::MoveMoney(bill->transform(), target, MONEY_FLY_DURATION);
    platform::Rotate(bill->transform(), TUBE_MONEY_EULER, MONEY_FLY_DURATION);
    // The hand is emptied before the event goes out, so its handlers find no held bill.
    _grabbedTransform.Reset();
    _billCountInTube += 1;
    if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) hub->MoneyPlacedToTube.Raise(_grabbedAmount);
}

// Reached from the end of the flight and from OnTubeReachedToCustomer. Clearing the flag first
// lets only one of the two calls give the bill back.
void DriveThruCashierController::LandReturnedBill(std::uint64_t serial) {
    // Only the flight now under way speaks for the held bill.
    if (!_returning || serial != _returnSerial) return;
    _returning = false;
    _returnFlight = platform::Tween();
    if (platform::GameObject* bill = grabbedObject()) MoneyFactory::Instance().Destroy(bill);
    _grabbedTransform.Reset();
    // Undoes the switch-off made when the bill was refused; without it the player could not touch
    // anything afterwards.
    SetInput(true);
}

void DriveThruCashierController::OnCashierTaskCompleted() {
    // From here until the next car arrives, a signature finds no customer and sets up no drawer.
    // Touches are still listened to until the tube arrives.
    _currentCustomer.Reset();
    SendTubeToCustomer();
}

void DriveThruCashierController::SendTubeToCustomer() { Trigger(TRIGGER_TO_CUSTOMER); }

void DriveThruCashierController::OnTubeReachedToCustomer() {
    // A refused bill still on its way back lands now, once: it goes back to the pool, the
    // hand is empty and touches are on again. Returning every bill below would otherwise
    // stop its flight half way, and the cashier would keep a pooled bill and no touch.
    if (_returning) {
        // Completing the flight may run its callback, which lands the bill. The direct call then
        // finds the flag cleared and does nothing; if the callback did not run, this call does the
        // landing.
        _returnFlight.Complete();
        LandReturnedBill(_returnSerial);
    }
    // A bill still under the finger goes back with the rest; the hand lets go of it.
    _grabbedTransform.Reset();
    MoneyFactory::Instance().DestroyAll();
    StopListening();
    // Raised last, so whoever brings the next customer finds the bills returned and this cashier
    // no longer listening to touches.
    if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) hub->CustomerServed.Raise();
}

// Removes this cashier's own handlers only; the input controller itself stays as it is.
void DriveThruCashierController::StopListening() {
    _touchBegan.Reset();
    _touchMoved.Reset();
    _touchEnded.Reset();
}

// Switches the input controller as a whole, not just this cashier's handlers, so each switch-off
// here needs a later switch-on.
void DriveThruCashierController::SetInput(bool enabled) {
    if (core::InputController* input = core::InputController::Instance()) input->SetInputEnabled(enabled);
}

}  // namespace counter
