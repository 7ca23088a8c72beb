/*
 * Turns touches at the count sort desk into two actions: pressing the machine's button to ask for
 * a stack, and dragging a stack to the slot of the same amount. A touch that begins on a stack
 * records it and its position, moves carry it over the desk, and the release either drops it on a
 * matching slot or sends it back. The machine takes one request at a time: a press marks it busy,
 * and the event manager's stack closed event frees it again. Init sets up the masks and
 * subscriptions that the touch handlers rely on.
 */
#include "minigames/desk/countsort/count_sort_cashier.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/countsort/count_sort_controller.hpp"
#include "minigames/desk/countsort/count_sort_event_manager.hpp"
#include "minigames/desk/countsort/count_sort_money_stack.hpp"
#include "minigames/desk/countsort/stack_slot.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {

// Resets the machine's progress, so it can start a new round. Without an input controller it
// returns early, with the event manager's events connected but no new touch handlers.
void CountSortCashier::Init() {
    _isMachineBusy = false;
    _machineTaskCompleted = false;
    _stacksAskedFor = 0;
    _cam = platform::Camera::main();
    if (!_cam) platform::Log::Error("count sort cashier: no main camera to pick with");
    // Looked up once: a touch costs no name search.
    _machineButtonLayer = platform::Layers::NameToLayer(LAYER_MACHINE_BUTTON);
    _touchMask = platform::LayerMask::GetMask({LAYER_MONEY_STACK, LAYER_MACHINE_BUTTON});
    // The desk and the slots get masks of their own, so the ray goes through the stack held under
    // the finger and finds what lies beneath it.
    _deskMask = platform::LayerMask::GetMask({LAYER_DESK});
    _slotMask = platform::LayerMask::GetMask({LAYER_CURRENCY_SLOT});
    _hubSubscriptions.Clear();
    if (CountSortEventManager* hub = CountSortEventManager::Instance()) {
        _hubSubscriptions += hub->AllStacksPlaced.Add([this] { OnAllStacksPlaced(); });
        _hubSubscriptions += hub->StackClosed.Add([this](CountSortMoneyStack& stack) { OnStackClosed(stack); });
    } else {
        platform::Log::Error("count sort cashier found no count sort event manager");
    }
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("count sort cashier found no input controller");
        return;
    }
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
    _touchMoved = input->TouchMoved.Add([this](platform::Vec2 p) { OnTouchMoved(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
}

// The grabbed object decides whether a drag is on. The stack reference is not cleared on release,
// so by itself it could still name the stack of an earlier drag.
CountSortMoneyStack* CountSortCashier::grabbedStack() const { return _grabbedTransform ? _grabbedStack.Get() : nullptr; }

// Returns false both for a miss and for a missing camera, so callers may read the hit only after
// true.
bool CountSortCashier::Cast(platform::Vec2 position, platform::LayerMask mask, platform::RaycastHit& hit) const {
    const platform::Camera* camera = _cam.Get();
    return camera && platform::Physics::Raycast(camera->ScreenPointToRay(position), RAYCAST_DISTANCE, mask, &hit);
}

void CountSortCashier::OnTouchBegan(platform::Vec2 position) {
    platform::RaycastHit hit;
    if (!Cast(position, _touchMask, hit)) return;
    platform::GameObject* object = hit.gameObject();
    if (!object) return;
    if (object->layer() == _machineButtonLayer) {
        // One stack per press, and only as many presses as there are stacks: a press in the
        // window between the last band and its landing, or a fourth one, asks for nothing.
        if (_isMachineBusy || _machineTaskCompleted || _stacksAskedFor >= CountSortController::STACK_COUNT) return;
        _stacksAskedFor += 1;
        // Count and busy flag are set before the event is raised, so a listener that closes the
        // stack at once frees the machine and the flag is not set again afterwards.
        _isMachineBusy = true;
        if (CountSortEventManager* hub = CountSortEventManager::Instance()) hub->CountButtonPressed.Raise();
        return;
    }
    CountSortMoneyStack* stack = object->GetComponentInParent<CountSortMoneyStack>();
    if (!stack) {
        platform::Log::Warning("count sort cashier: \"" + object->name() + "\" is on the stack layer but is no stack");
        return;
    }
    _grabbedStack = stack;
    // Kept as the place to return to if the release finds no matching slot.
    _grabbedPosition = stack->transform().position();
    _grabbedTransform = &stack->gameObject();
}

void CountSortCashier::OnTouchMoved(platform::Vec2 position) {
    platform::GameObject* grabbed = _grabbedTransform.Get();
    if (!grabbed) return;
    platform::RaycastHit hit;
    // Only x and z follow the desk, while the height is fixed: a hit at (2, 0, 5) puts the stack
    // at (2, MONEY_FLY_HEIGHT, 5). When the ray misses the desk, the stack stays where it last
    // was.
    if (Cast(position, _deskMask, hit)) grabbed->transform().SetPosition({hit.point.x, MONEY_FLY_HEIGHT, hit.point.z});
}

void CountSortCashier::OnTouchEnded(platform::Vec2 position) {
    // Must be read before the reset below, after which grabbedStack gives null.
    CountSortMoneyStack* stack = grabbedStack();
    _grabbedTransform.Reset();
    if (!stack) return;
    platform::RaycastHit hit;
    // A miss, an object without a slot and a slot of another amount all fall through to SendBack.
    // A stack of 20 released over a slot for 50 goes back, and over a slot for 20 it is dropped
    // there.
    if (Cast(position, _slotMask, hit))
        if (platform::GameObject* object = hit.gameObject())
            if (StackSlot* slot = object->GetComponentInParent<StackSlot>(); slot && slot->Amount() == stack->Amount()) {
                DropOnSlot(*stack, slot->gameObject());
                return;
            }
    SendBack(*stack);
}

void CountSortCashier::DropOnSlot(CountSortMoneyStack& stack, platform::GameObject& slot) {
    // Nothing here unlocks the stack again, unlike in SendBack, because a sorted stack is meant to
    // stay in its slot.
    stack.Lock();
    stack.transform().SetParent(&slot.transform(), true);
    // The stack counts as sorted when it lands, not when the finger lifts, so listeners hear of it
    // MOVEMENT_DURATION later.
    core::ExtensionMethods::Move(stack.transform(), slot.transform().position(), MOVEMENT_DURATION, [] {
        if (CountSortEventManager* hub = CountSortEventManager::Instance()) hub->StackSorted.Raise();
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    });
    platform::Rotate(stack.transform(), SORTED_ANGLES, MOVEMENT_DURATION);
}

void CountSortCashier::SendBack(CountSortMoneyStack& stack) {
    // Locked on the way, so it is not picked up again mid-flight and sent back from there.
    stack.Lock();
    // The stack may be destroyed during the flight, so the callback checks the reference before
    // unlocking.
    platform::Ref<CountSortMoneyStack> returning = &stack;
    core::ExtensionMethods::Move(stack.transform(), _grabbedPosition, MOVEMENT_DURATION, [returning] {
        if (CountSortMoneyStack* s = returning.Get()) s->Unlock();
    });
}

// Frees the button for the next request, whichever stack was closed.
void CountSortCashier::OnStackClosed(CountSortMoneyStack&) { _isMachineBusy = false; }

// From here on button presses are ignored until Init runs again, though stacks can still be picked
// by touch.
void CountSortCashier::OnAllStacksPlaced() { _machineTaskCompleted = true; }

}  // namespace desk
