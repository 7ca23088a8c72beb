#pragma once
#include "minigames/counter/kit/money_type.hpp"
#include "platform/object/component.hpp"

namespace counter {

// Marks a cash drawer slot with the bill it hands out. Slots sit on the "MoneySlot" layer.
class DrawerMoneySlotEventHandler final : public platform::Component {
public:
    static constexpr const char* MONEY_SLOT_LAYER = "MoneySlot";

    explicit DrawerMoneySlotEventHandler(MoneyType type) : _type(type) {}
    MoneyType Type() const { return _type; }

private:
    MoneyType _type;
};

}  // namespace counter
