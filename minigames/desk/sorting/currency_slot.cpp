/*
 * Hands out the next place on a slot's pile: the slot's position is read once, at the first call,
 * and each call climbs by MONEY_THICKNESS.
 */
#include "minigames/desk/sorting/currency_slot.hpp"

#include "minigames/counter/kit/money_factory.hpp"
#include "platform/object/game_object.hpp"

namespace desk {

platform::Vec3 CurrencySlot::GetNextBillPosition() {
    if (!_isLastBillPositionSetted) {
        _lastBillPosition = transform().position();
        _isLastBillPositionSetted = true;
    }
    _lastBillPosition += platform::Vec3(0, 1, 0) * counter::MoneyFactory::MONEY_THICKNESS;
    return _lastBillPosition;
}

}  // namespace desk
