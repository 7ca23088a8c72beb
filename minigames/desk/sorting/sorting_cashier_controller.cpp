/*
 * Lets the player drag stacks from the money case into the drawer slot of the same colour. Init
 * hooks three touch handlers to the input controller: the first grabs a ready stack, the second
 * drags it over the desk, and the third either places it or sends it home. One stack is held at a
 * time, with its colour and starting position kept beside it. A placed stack is swapped for loose
 * bills, which a routine sends to the drawer one by one before telling the hub.
 */
#include "minigames/desk/sorting/sorting_cashier_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/sorting/currency_slot.hpp"
#include "minigames/desk/sorting/money_case_slot.hpp"
#include "minigames/desk/sorting/sorting_event_manager.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics.hpp"

namespace desk {

using counter::MoneyFactory;

void SortingCashierController::Init() {
    // Looked up once: a touch costs no name search.
    _caseSlotMask = platform::LayerMask::GetMask({MoneyCaseSlot::LAYER});
    _deskMask = platform::LayerMask::GetMask({DESK_LAYER});
    _currencySlotMask = platform::LayerMask::GetMask({CurrencySlot::LAYER});
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("sorting cashier found no input controller");
        return;
    }
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    _touchMoved = input->TouchMoved.Add([this](platform::Vec2 p) { OnTouchMoved(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
}

bool SortingCashierController::Cast(platform::Vec2 position, platform::LayerMask mask, platform::RaycastHit& hit) const {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Error("sorting cashier: no main camera to pick with");
        return false;
    }
    return platform::Physics::Raycast(camera->ScreenPointToRay(position), RAYCAST_DISTANCE, mask, &hit);
}

void SortingCashierController::OnTouchBegan(platform::Vec2 position) {
    platform::RaycastHit hit;
    if (!Cast(position, _caseSlotMask, hit)) return;
    // The collider hit may belong to a child of the slot, so the slot is searched for up the
    // parents.
    platform::GameObject* hitObject = hit.gameObject();
    MoneyCaseSlot* slot = hitObject ? hitObject->GetComponentInParent<MoneyCaseSlot>() : nullptr;
    if (!slot || !slot->IsReady() || !slot->Stack()) return;
    // A stack still held from a touch whose end never came goes home first; otherwise its
    // slot would stay grabbed and the case could never be emptied.
    if (platform::GameObject* stale = grabbedObject()) SendHome(*stale);
    // Has to follow SendHome, which still needs the old stack's _grabbedPosition; Grab overwrites
    // it.
    Grab(*slot);
}

void SortingCashierController::Grab(MoneyCaseSlot& slot) {
    platform::GameObject* stack = slot.Stack();
    _grabbedType = slot.Type();
    _grabbedTransform = stack;
    _grabbedPosition = stack->transform().position();
    slot.SetAsGrabbed();
}

void SortingCashierController::OnTouchMoved(platform::Vec2 position) {
    platform::GameObject* stack = grabbedObject();
    if (!stack) return;
    platform::RaycastHit hit;
    // Only x and z follow the finger, at a fixed height. A touch that misses the desk leaves the
    // stack where it was.
    if (Cast(position, _deskMask, hit)) stack->transform().SetPosition({hit.point.x, MONEY_FLY_HEIGHT, hit.point.z});
}

void SortingCashierController::OnTouchEnded(platform::Vec2 position) {
    platform::GameObject* stack = grabbedObject();
    if (!stack) return;
    // Let go before the outcome is known, so that later touch moves cannot pull at a stack that is
    // flying home or gone.
    _grabbedTransform.Reset();
    platform::RaycastHit hit;
    CurrencySlot* slot = nullptr;
    if (Cast(position, _currencySlotMask, hit))
        if (platform::GameObject* hitObject = hit.gameObject()) slot = hitObject->GetComponentInParent<CurrencySlot>();
    if (slot && slot->Type() == _grabbedType) PlaceInDrawer(*stack, *slot);
    else SendHome(*stack);
}

void SortingCashierController::SendHome(platform::GameObject& stack) {
    if (_grabbedTransform.Get() == &stack) _grabbedTransform.Reset();
    // The flight outlasts this call and the stack may be destroyed meanwhile, so the callback
    // holds a Ref and checks it on landing.
    platform::Ref<platform::GameObject> flying = &stack;
    core::ExtensionMethods::MoveMoney(stack.transform(), _grabbedPosition, MOVEMENT_DURATION, [flying] {
        platform::GameObject* landed = flying.Get();
        if (!landed) return;
        // Ready again only once it lies in its place.
        if (MoneyCaseSlot* slot = landed->GetComponentInParent<MoneyCaseSlot>()) slot->Release();
    });
}

void SortingCashierController::PlaceInDrawer(platform::GameObject& stack, CurrencySlot& slot) {
    const platform::Vec3 top = stack.transform().position();
    std::vector<platform::Ref<platform::GameObject>> bills;
    bills.reserve(STACK_AMOUNT);
    for (int i = 0; i < STACK_AMOUNT; ++i) {
        platform::GameObject* bill = MoneyFactory::Instance().CreateMoney(slot.Type());
        if (!bill) continue;
        // Bill i lies i thicknesses below the stack's position, so bill 3 is three down. The
        // topmost comes first in the list and is the first to leave.
        bill->transform().SetPosition(top - platform::Vec3(0, 1, 0) * MoneyFactory::MONEY_THICKNESS * static_cast<float>(i));
        bills.emplace_back(bill);
    }
    // Its case slot stays grabbed for good: nothing can be taken from there any more.
    MoneyFactory::Instance().Destroy(&stack);
    // Counted before the start, because the routine may run at once, and with no bills it would
    // reach its own decrement without waiting.
    ++_runningBillRoutines;
    StartRoutine(SendBills(std::move(bills), &slot));
}

platform::Routine SortingCashierController::SendBills(std::vector<platform::Ref<platform::GameObject>> bills,
                                                      platform::Ref<CurrencySlot> slot) {
    for (const platform::Ref<platform::GameObject>& ref : bills) {
        platform::GameObject* bill = ref.Get();
        CurrencySlot* target = slot.Get();
        // Asking for a position raises the pile, so it is done only when there is a bill to put
        // there; a lost bill leaves no gap.
        if (bill && target) core::ExtensionMethods::Move(bill->transform(), target->GetNextBillPosition(), BILL_MOVE_DURATION);
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Soft);
        // The wait follows the last bill too, so the hub hears of the stack one BILL_INTERVAL
        // after that bill set out.
        co_await platform::Wait::Seconds(BILL_INTERVAL);
    }
    // Counted off before the event, so its handlers run with this stack no longer among those
    // under way.
    --_runningBillRoutines;
    if (SortingEventManager* hub = SortingEventManager::Instance()) hub->MoneyStackPlacedInDrawer.Raise();
    else platform::Log::Error("a stack went into the drawer, but the scene has no sorting event manager");
}

}  // namespace desk
