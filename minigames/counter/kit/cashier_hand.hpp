#pragma once
#include <optional>
#include <string>

#include "minigames/counter/kit/money_type.hpp"
#include "platform/math/math.hpp"
#include "platform/physics/layers.hpp"

namespace platform {
class GameObject;
}  // namespace platform

namespace counter {

class DrawerMoneySlotEventHandler;

// What a cashier's finger meets when it pays bills out of a drawer: the money slot a touch
// lands on, and the point of the desk a held bill is dragged over. Both are found by a ray
// from the main camera through the touch; a bill taken there comes from the money factory.
class CashierHand {
public:
    static constexpr const char* DESK_LAYER = "Desk";

    // `who` names the cashier in its log lines; the rays are at most that long.
    CashierHand(std::string who, float grabRayLength, float dragRayLength);

    // Looks the layers up once, so a touch costs no name search.
    void Init();
    // The slot under the touch; null when there is none.
    DrawerMoneySlotEventHandler* SlotAt(platform::Vec2 position) const;
    // The point of the desk under the touch; none when the ray misses it.
    std::optional<platform::Vec3> DeskAt(platform::Vec2 position) const;
    // A new bill of that type taken in the hand, lying where it was picked up; null when the
    // factory has none to give.
    static platform::GameObject* TakeBill(MoneyType type, platform::Vec3 position, platform::Vec3 eulerAngles);

private:
    std::string _who;
    float _grabRayLength;
    float _dragRayLength;
    platform::LayerMask _moneySlotMask;
    platform::LayerMask _deskMask;
};

}  // namespace counter
