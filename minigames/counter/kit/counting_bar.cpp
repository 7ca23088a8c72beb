/*
 * Drives a counting machine's progress display: SetTarget places the marker and empties the bar,
 * Follow fills it as the count rises, and Praise pops up a text if the final count is close. Each
 * widget is looked up on use and skipped when absent.
 */
#include "minigames/counter/kit/counting_bar.hpp"

#include <string>

#include "minigames/counter/deposit/money_counting_machine.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace counter {

namespace {
void Hide(platform::GameObject& g) {
    // Kill first: a praise tween still running would scale the text up again after it was zeroed.
    platform::KillTweensOf(g);
    g.transform().SetLocalScale({0, 0, 0});
}
}  // namespace

void CountingBar::SetTarget(int amount) const {
    // Converted to float before dividing, so fractions survive: 25 of 100 lands at 200 on the 800
    // wide bar. The amount is not clamped.
    if (platform::RectTransform* marker = targetArea.Get())
        marker->SetAnchoredPosition(
            {static_cast<float>(amount) / MoneyCountingMachine::MAX_AMOUNT_FOR_MACHINE * SIZE_OF_PROGRESSBAR, TARGET_AREA_Y});
    if (platform::Text* value = targetValue.Get()) value->SetText(std::to_string(amount));
    if (platform::Slider* slider = countingMachineProgressBar.Get()) slider->SetValue(0);
}

void CountingBar::Follow(int counted) const {
    if (platform::Slider* slider = countingMachineProgressBar.Get())
        slider->SetValue(static_cast<float>(counted) / MoneyCountingMachine::MAX_AMOUNT_FOR_MACHINE);
}

void CountingBar::Praise(int finalAmount, int targetAmount) const {
    const int diff = finalAmount > targetAmount ? finalAmount - targetAmount : targetAmount - finalAmount;
    // The tighter limit is tested first, so one text appears at most; beyond both limits nothing
    // does.
    if (diff <= MoneyCountingMachine::PERFECT_THRESHOLD) {
        if (platform::Text* text = amazing.Get()) ShowPraise(*text);
    } else if (diff <= MoneyCountingMachine::GOOD_THRESHOLD) {
        if (platform::Text* text = good.Get()) ShowPraise(*text);
    }
}

void CountingBar::ShowPraise(platform::Text& praise) {
    // Grows from the current scale, so the pop needs HidePraise to have run beforehand.
    platform::Scale(praise.transform(), 1.0f, PRAISE_SCALE_DURATION).SetEase(platform::Ease::OutElastic);
}

void CountingBar::HidePraise() const {
    if (platform::Text* text = good.Get()) Hide(text->gameObject());
    if (platform::Text* text = amazing.Get()) Hide(text->gameObject());
}

void CountingBar::Close() const {
    if (platform::GameObject* bar = progressBar.Get()) bar->SetActive(false);
    HidePraise();
}

}  // namespace counter
