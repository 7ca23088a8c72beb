/*
 * Turns a touch into a drawer slot, a desk point or a new bill. Init fills the two layer masks
 * that SlotAt and DeskAt hand to their raycasts, so it has to run before either of them. Both cast
 * from the main camera of the moment, looked up on each call, while TakeBill uses no state of the
 * hand at all.
 */
#include "minigames/counter/kit/cashier_hand.hpp"

#include <utility>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/drawer_money_slot_event_handler.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/physics.hpp"

namespace counter {

CashierHand::CashierHand(std::string who, float grabRayLength, float dragRayLength)
    : _who(std::move(who)), _grabRayLength(grabRayLength), _dragRayLength(dragRayLength) {}

void CashierHand::Init() {
    _moneySlotMask = platform::LayerMask::GetMask({DrawerMoneySlotEventHandler::MONEY_SLOT_LAYER});
    _deskMask = platform::LayerMask::GetMask({DESK_LAYER});
}

DrawerMoneySlotEventHandler* CashierHand::SlotAt(platform::Vec2 position) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Error(_who + ": no main camera to find the drawer slots with");
        return nullptr;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(position), _grabRayLength, _moneySlotMask, &hit))
        return nullptr;
    platform::GameObject* slotObject = hit.gameObject();
    // The search goes up the parents, so the collider that was hit may sit on a child of the
    // slot's object.
    auto* slot = slotObject ? slotObject->GetComponentInParent<DrawerMoneySlotEventHandler>() : nullptr;
    if (!slot)
        platform::Log::Warning(_who + ": \"" + (slotObject ? slotObject->name() : std::string("?")) +
                               "\" is on the money slot layer but hands out no bill");
    return slot;
}

// Without a main camera this gives the same empty result as a miss and logs nothing, unlike
// SlotAt.
std::optional<platform::Vec3> CashierHand::DeskAt(platform::Vec2 position) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(position), _dragRayLength, _deskMask, &hit))
        return std::nullopt;
    return hit.point;
}

// The pose is set only after the factory has given a bill, and the haptic tap follows, so a failed
// take leaves no tap.
platform::GameObject* CashierHand::TakeBill(MoneyType type, platform::Vec3 position, platform::Vec3 eulerAngles) {
    platform::GameObject* bill = MoneyFactory::Instance().CreateMoney(type);
    if (!bill) return nullptr;
    bill->transform().SetPosition(position);
    bill->transform().SetEulerAngles(eulerAngles);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
    return bill;
}

}  // namespace counter
