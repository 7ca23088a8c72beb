/*
 * Drives a slider that adds up the daily rewards of one schedule, with a percentage text and a
 * radial fill that follow it. Setup sets the range and the starting point, Advance animates one
 * more reward, and both end in SetValue, which refreshes text and fill. When the fraction reaches
 * 1, UpdateFill starts the celebration and enables the payday button, once until the next Advance.
 */
#include "core/ui/payday_bar.hpp"

#include "core/data/player_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/schedule/task_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace core {

// Rounds up, so any progress shows at least 1%: 30 of 210 is 14.29 and gives 15. The negated test
// also sends a NaN maximum to 0.
int PaydayBar::Percent(float value, float maximum) {
    if (!(maximum > 0)) return 0;
    return static_cast<int>(std::ceil(static_cast<double>(value) * 100.0 / static_cast<double>(maximum)));
}

bool PaydayBar::Approximately(float a, float b) {
    // The second term keeps the tolerance above zero when both values are 0, where the strict
    // comparison would otherwise fail.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::min());
    return std::fabs(b - a) < tolerance;
}

float PaydayBar::value() const { return _e.bar ? _e.bar->value() : 0.0f; }
float PaydayBar::maximum() const { return _e.bar ? _e.bar->maxValue() : 0.0f; }

// The position is (day - promotionLevel) modulo taskCount. With 5 tasks, promotion 2 and day 10
// that is 8 % 5 = 3 rewards; with promotion 3 and day 1, -2 becomes 3.
void PaydayBar::Setup(int taskCount, int promotionLevel, int day) {
    if (taskCount <= 0) {
        platform::Log::Warning("ScheduleCreated with " + std::to_string(taskCount) +
                               " regular days: the payday bar keeps its range");
        return;
    }
    platform::Slider* bar = _e.bar.Get();
    if (!bar) return;
    const int reward = SaturatingMultiply(promotionLevel, TaskController::TASK_REWARD);
    if (platform::Text* text = _e.taskReward.Get()) text->SetText("$" + std::to_string(reward));
    // A running animation would overwrite the new position on its next step.
    _valueTween.Kill();
    bar->SetMinValue(0);
    bar->SetMaxValue(static_cast<float>(taskCount) * static_cast<float>(reward));
    // A damaged record can put the promotion past the day: the remainder stays non-negative.
    const std::int64_t done = ((static_cast<std::int64_t>(day) - promotionLevel) % taskCount + taskCount) % taskCount;
    SetValue(static_cast<float>(reward) * static_cast<float>(done));
}

void PaydayBar::Advance(int promotionLevel) {
    platform::Slider* bar = _e.bar.Get();
    if (!bar) return;
    SetVisible(true);
    if (platform::GameObject* sunburst = _e.sunburst.Get()) {
        platform::KillTweensOf(*sunburst);
        sunburst->transform().SetLocalScale({0, 0, 0});
    }
    if (PulsatingAnimation* pulse = _e.pulse.Get()) pulse->Stop();
    _full = false;
    const float reward = static_cast<float>(SaturatingMultiply(promotionLevel, TaskController::TASK_REWARD));
    // Ended before the slider is read, so the new tween starts from the value the old one left.
    _valueTween.Kill(true);
    _valueTween = platform::Number<float>(bar->gameObject(), bar->value(), bar->value() + reward, PROGRESS_BAR_UPDATE_DURATION,
                                          [this](float v) { SetValue(v); })
                      .SetEase(platform::Ease::Linear);
}

void PaydayBar::SetVisible(bool visible) {
    if (platform::Slider* bar = _e.bar.Get()) bar->gameObject().SetActive(visible);
}

void PaydayBar::SetValue(float value) {
    if (platform::Slider* bar = _e.bar.Get()) bar->SetValueWithoutNotify(value);
    UpdateText();
    UpdateFill();
}

void PaydayBar::UpdateText() {
    if (platform::Text* text = _e.percent.Get()) text->SetText(std::to_string(Percent(value(), maximum())) + "%");
}

void PaydayBar::UpdateFill() {
    const float max = maximum();
    const float fraction = max > 0 ? value() / max : 0.0f;
    // Each step of the value tween brings a new fraction and restarts this fill, so the circle
    // trails the bar. The initial target of -1 lets the first update through.
    if (platform::Image* fill = _e.fill.Get(); fill && fraction != _fillTarget) {
        _fillTarget = fraction;
        _fillTween.Kill();
        _fillTween = platform::FillTo(*fill, fraction, FILL_DURATION);
    }
    if (_full || !Approximately(fraction, 1.0f)) return;
    _full = true;
    if (platform::GameObject* sunburst = _e.sunburst.Get())
        platform::Scale(sunburst->transform(), 1.0f, SUNBURST_DURATION).SetEase(platform::Ease::OutCirc);
    if (PulsatingAnimation* pulse = _e.pulse.Get()) pulse->Play();
    if (platform::Button* button = _e.paydayButton.Get()) button->SetInteractable(true);
}

}  // namespace core
