/*
 * Gives a slot its colour and a stack to match, which is why Init settles the colour first. The
 * slot turns ready only when the stack is in place.
 */
#include "minigames/desk/sorting/money_case_slot.hpp"

#include "minigames/counter/kit/money_factory.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace desk {

using counter::CurrencyType;

CurrencyType MoneyCaseSlot::RandomColour() { return static_cast<CurrencyType>(platform::Random::Range(0, 3)); }

void MoneyCaseSlot::Init(CurrencyType type) {
    _type = type == CurrencyType::Random ? RandomColour() : type;
    platform::GameObject* stack = counter::MoneyFactory::Instance().CreateMoneyStack(_type);
    if (!stack) {
        // Nothing to grab here: the slot stays not ready.
        platform::Log::Error("money case slot \"" + gameObject().name() + "\" got no stack");
        _stack.Reset();
        _isReady = false;
        return;
    }
    // Being a child of the slot also lets a stack that flies back find the slot to release.
    stack->transform().SetParent(&transform(), false);
    stack->transform().SetLocalPosition({0, 0, 0});
    _stack = stack;
    _isReady = true;
}

}  // namespace desk
