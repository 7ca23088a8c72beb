#pragma once
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/layers.hpp"

namespace platform {
class Camera;
struct RaycastHit;
}  // namespace platform

namespace desk {

class CountSortMoneyStack;

// The player's hand in Count sort: a touch on the machine's button asks for the next stack,
// a touch on a stack waiting on the desk picks it up, the finger drags it over the desk, and
// letting go over the drawer slot with its total drops it in; anywhere else it slides back.
class CountSortCashier final : public platform::Component {
public:
    static constexpr const char* LAYER_MONEY_STACK = "MoneyStack";
    static constexpr const char* LAYER_MACHINE_BUTTON = "MachineButton";
    static constexpr const char* LAYER_DESK = "Desk";
    static constexpr const char* LAYER_CURRENCY_SLOT = "CurrencySlot";
    static constexpr float RAYCAST_DISTANCE = 10.0f;
    static constexpr float MONEY_FLY_HEIGHT = 5.857f;
    static constexpr float MOVEMENT_DURATION = 0.25f;
    static constexpr platform::Vec3 SORTED_ANGLES{0, 90, 0};

    void Init();
    void OnTouchBegan(platform::Vec2 position);
    void OnTouchMoved(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);
    void OnStackClosed(CountSortMoneyStack& stack);
    void OnAllStacksPlaced();

    bool isMachineBusy() const { return _isMachineBusy; }
    bool machineTaskCompleted() const { return _machineTaskCompleted; }
    // Presses of the button that asked for a stack.
    int stacksAskedFor() const { return _stacksAskedFor; }
    CountSortMoneyStack* grabbedStack() const;

private:
    bool Cast(platform::Vec2 position, platform::LayerMask mask, platform::RaycastHit& hit) const;
    void DropOnSlot(CountSortMoneyStack& stack, platform::GameObject& slot);
    void SendBack(CountSortMoneyStack& stack);

    platform::Ref<platform::Camera> _cam;
    platform::Ref<platform::GameObject> _grabbedTransform;
    platform::Vec3 _grabbedPosition{0};
    platform::Ref<CountSortMoneyStack> _grabbedStack;
    bool _isMachineBusy = false;
    bool _machineTaskCompleted = false;
    int _stacksAskedFor = 0;
    int _machineButtonLayer = -1;
    platform::LayerMask _touchMask;
    platform::LayerMask _deskMask;
    platform::LayerMask _slotMask;
    platform::Subscription _touchBegan;
    platform::Subscription _touchMoved;
    platform::Subscription _touchEnded;
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace desk
