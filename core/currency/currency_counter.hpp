#pragma once
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace core {

// The currency badge: the amount as a plain decimal integer, counting up after a claim, and
// a red flash of its background on a penalty.
class CurrencyCounter final : public platform::Component {
public:
    static constexpr platform::Color PENALTY_COLOR{1, 0, 0, 1};
    static constexpr platform::Color REST_COLOR{1, 1, 1, 1};
    static constexpr float PENALTY_IN_DURATION = 0.5f;
    static constexpr float PENALTY_OUT_DURATION = 0.3f;

    CurrencyCounter(platform::Ref<platform::Text> text, platform::Ref<platform::Image> base)
        : _text(text), _base(base) {}

    void SetCurrency(int currency);
    // The number the badge shows now; 0 when its text is not a number.
    int ShownValue() const;
    // Counts the shown number from what it shows now up (or down) to `target`.
    platform::Tween CountTo(int target, float duration) { return CountTo(ShownValue(), target, duration); }
    platform::Tween CountTo(int from, int target, float duration);
    // Tints the background red and back to white.
    void FlashPenalty();

    platform::Text* text() const { return _text.Get(); }
    platform::Image* base() const { return _base.Get(); }

private:
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Image> _base;
    platform::Tween _count;
};

}  // namespace core
