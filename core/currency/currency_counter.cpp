/*
 * Drives the number on the currency badge and the flash behind it. Setting an amount and counting
 * to one both write the same label, so each first kills the count in progress. The label is also
 * where the shown value is read back from, by parsing its text.
 */
#include "core/currency/currency_counter.hpp"

#include <charconv>
#include <string>

#include "platform/object/game_object.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace core {

void CurrencyCounter::SetCurrency(int currency) {
    _count.Kill();
    if (platform::Text* t = _text.Get()) t->SetText(std::to_string(currency));
}

int CurrencyCounter::ShownValue() const {
    const platform::Text* t = _text.Get();
    if (!t) return 0;
    const std::string& s = t->text();
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number that fits an int: "1290" gives 1290, while "12a", an empty
    // text or an overflow gives 0.
    if (error != std::errc{} || end != s.data() + s.size()) return 0;
    return value;
}

platform::Tween CurrencyCounter::CountTo(int from, int target, float duration) {
    _count.Kill();
    platform::Text* t = _text.Get();
    if (!t) return {};
    // Shows the starting number at once, without waiting for the tween's first update.
    t->SetText(std::to_string(from));
    // The callback holds a Ref and checks it on each update, since the label may be destroyed
    // during the count.
    platform::Ref<platform::Text> text = _text;
    _count = platform::Number<int>(t->gameObject(), from, target, duration, [text](int value) {
        if (platform::Text* label = text.Get()) label->SetText(std::to_string(value));
    });
    return _count;
}

void CurrencyCounter::FlashPenalty() {
    platform::Image* image = _base.Get();
    if (!image) return;
    // Ends a flash still running, so that two sequences do not pull the colour different ways.
    platform::KillTweensOf(image->gameObject());
    platform::NewSequence(image->gameObject())
        .Append(platform::ColorTo(*image, PENALTY_COLOR, PENALTY_IN_DURATION).SetEase(platform::Ease::OutBounce))
        .Append(platform::ColorTo(*image, REST_COLOR, PENALTY_OUT_DURATION));
}

}  // namespace core
