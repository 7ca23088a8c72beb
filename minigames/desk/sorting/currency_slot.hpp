#pragma once
#include "minigames/counter/kit/currency_type.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"

namespace desk {

// One compartment of the cash drawer: the colour it takes and the pile its bills grow on.
// Its origin is the compartment's floor.
class CurrencySlot final : public platform::Component {
public:
    static constexpr const char* LAYER = "CurrencySlot";

    explicit CurrencySlot(counter::CurrencyType type) : _type(type) {}

    counter::CurrencyType Type() const { return _type; }
    // One bill's thickness above the last bill placed here; the first sits on the floor.
    platform::Vec3 GetNextBillPosition();

    bool IsLastBillPositionSetted() const { return _isLastBillPositionSetted; }

private:
    counter::CurrencyType _type;
    bool _isLastBillPositionSetted = false;
    platform::Vec3 _lastBillPosition{0, 0, 0};
};

}  // namespace desk
