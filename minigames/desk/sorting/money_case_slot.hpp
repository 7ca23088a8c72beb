#pragma once
#include "minigames/counter/kit/currency_type.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace desk {

// One place in the money case. Ready while its stack lies in place and may be grabbed;
// grabbed while the stack is dragged or flies back; spent once the stack went to the drawer.
class MoneyCaseSlot final : public platform::Component {
public:
    static constexpr const char* LAYER = "MoneyCaseSlot";

    // Random draws one of the three colours. The stack comes from the money pool and lies
    // at the slot's origin.
    void Init(counter::CurrencyType type);
    void SetAsGrabbed() { _isReady = false; }
    void Release() { _isReady = true; }

    counter::CurrencyType Type() const { return _type; }
    platform::GameObject* Stack() const { return _stack.Get(); }
    bool IsReady() const { return _isReady; }

    // A colour drawn uniformly from the first three currencies.
    static counter::CurrencyType RandomColour();

private:
    counter::CurrencyType _type = counter::CurrencyType::Random;
    platform::Ref<platform::GameObject> _stack;
    bool _isReady = false;
};

}  // namespace desk
