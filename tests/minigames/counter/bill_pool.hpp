#pragma once
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/resources/pool.hpp"

// The pool every bill of a kind is taken from and goes back to.
inline platform::ObjectPool& BillPool(counter::MoneyType type) {
    return platform::Pools::Get(counter::MoneyFactory::MoneyPath(type));
}
