#pragma once
#include <vector>

#include "minigames/counter/kit/currency_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/layers.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
struct RaycastHit;
}

namespace desk {

class CurrencySlot;
class MoneyCaseSlot;

// The player's hand: a touch on a ready case slot picks up its stack, the finger carries it
// over the desk, and letting go over the drawer compartment of its colour turns it into
// loose bills that fly in one after another; let go anywhere else, it flies home.
class SortingCashierController final : public platform::Component {
public:
    static constexpr float MOVEMENT_DURATION = 0.5f;
    static constexpr float RAYCAST_DISTANCE = 20.0f;
    static constexpr float MONEY_FLY_HEIGHT = 5.857f;
    static constexpr int STACK_AMOUNT = 25;
    static constexpr float BILL_MOVE_DURATION = 0.125f;
    static constexpr double BILL_INTERVAL = 0.01;
    static constexpr const char* DESK_LAYER = "Desk";

    // Subscribes the three touch handlers; they end with the cashier.
    void Init();
    void OnTouchBegan(platform::Vec2 position);
    void OnTouchMoved(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);

    // The stack under the finger, if any.
    platform::GameObject* grabbedObject() const { return _grabbedTransform.Get(); }
    counter::CurrencyType grabbedType() const { return _grabbedType; }
    // Bill routines still sending bills into the drawer.
    int runningBillRoutines() const { return _runningBillRoutines; }
    bool listening() const { return _touchBegan.Active(); }

private:
    bool Cast(platform::Vec2 position, platform::LayerMask mask, platform::RaycastHit& hit) const;
    void Grab(MoneyCaseSlot& slot);
    void SendHome(platform::GameObject& stack);
    void PlaceInDrawer(platform::GameObject& stack, CurrencySlot& slot);
    platform::Routine SendBills(std::vector<platform::Ref<platform::GameObject>> bills, platform::Ref<CurrencySlot> slot);

    platform::Ref<platform::GameObject> _grabbedTransform;
    platform::Vec3 _grabbedPosition{0, 0, 0};
    counter::CurrencyType _grabbedType = counter::CurrencyType::Random;
    int _runningBillRoutines = 0;
    platform::LayerMask _caseSlotMask;
    platform::LayerMask _deskMask;
    platform::LayerMask _currencySlotMask;
    platform::Subscription _touchBegan;
    platform::Subscription _touchMoved;
    platform::Subscription _touchEnded;
};

}  // namespace desk
