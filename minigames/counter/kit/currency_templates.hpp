#pragma once
#include <array>
#include <string>

#include "minigames/counter/kit/currency_type.hpp"
#include "platform/math/math.hpp"

namespace counter {

// Template data of the colour currencies: a single coloured bill ("Currency_Blue") and a
// banded stack of them ("MoneyStack_Blue"), registered under MoneyFactory's paths. The
// scenes that hand out colour money register them when they are built.
class CurrencyTemplates {
public:
    // Bills of every colour share the kit bills' footprint.
    static constexpr platform::Vec3 BILL_SIZE{1.25f, 0.003f, 0.53f};
    // Bills in one stack; the stack is as tall as that many bills laid on one another.
    static constexpr int STACK_BILLS = 25;
    // Objects are named after their templates ("Currency_Blue", "MoneyStack_Blue"), as bills are.
    static constexpr const char* BILL_NAME_PREFIX = "Currency_";
    static constexpr const char* STACK_NAME_PREFIX = "MoneyStack_";
    // The child that carries the colour, and hops when the money is thrown.
    static constexpr const char* MODEL_OBJECT_NAME = "Model";

    // How each colour looks, by CurrencyType (Orange, Blue, Green).
    static constexpr std::array<platform::Color, 3> COLOURS = {
        platform::Color{1.00f, 0.55f, 0.10f, 1}, platform::Color{0.18f, 0.45f, 0.95f, 1},
        platform::Color{0.20f, 0.72f, 0.28f, 1}};
    // The colour of a currency; white for Random or a value outside the enumeration.
    static platform::Color ColourOf(CurrencyType type);
    static std::string BillName(CurrencyType type);
    static std::string StackName(CurrencyType type);

    // Both kinds' origin is their top face, so bills laid MONEY_THICKNESS apart below a
    // stack's origin fill exactly the space the stack took.
    static void Register();
};

}  // namespace counter
