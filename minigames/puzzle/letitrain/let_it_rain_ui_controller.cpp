/*
 * Turns the scene hub's events into what the player sees: the time left, the money-gun meter and
 * its sunburst. Awake subscribes to the hub, and from then on the meter has two modes, switched by
 * _moneyGunMeterEnabled. While it is on, thrown notes raise the fill and Update drains it; once
 * full it switches off, and the gun's shots count it down until the gun reports that it is done.
 * SetTimerMax must come before timer updates, since they carry only a fraction of that length.
 */
#include "minigames/puzzle/letitrain/let_it_rain_ui_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/currency/moving_bubble_element.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace puzzle {

ColorGradient LetItRainUIController::MeterGradient() {
    return ColorGradient({{0.0f, {1, 0, 0, 1}}, {0.5f, {1, 0.92156863f, 0.015686275f, 1}}, {1.0f, {0, 1, 0, 1}}});
}

std::string LetItRainUIController::FormatSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    return text;
}

void LetItRainUIController::Awake() {
    if (platform::Text* text = _scene.timerText.Get()) text->gameObject().SetActive(false);
    if (platform::Slider* timer = _scene.timer.Get()) timer->SetValue(1);
    _gradient = MeterGradient();
    // The starting look is set before the hub is fetched, so it holds even when there is no hub
    // and the method returns early, which also leaves the button unconnected.
    SetFill(0);
    LetItRainEventManager* hub = LetItRainEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the Let it rain interface found no scene hub");
        return;
    }
    // The handlers capture this, so their subscriptions are held in _subscriptions and cleared in
    // OnDestroy.
    _subscriptions += hub->TimerUpdated.Add([this](float fraction) { OnTimerUpdated(fraction); });
    _subscriptions += hub->MoneyThrown.Add([this](ThrowSource source) { OnMoneyThrown(source); });
    _subscriptions += hub->MoneyGunDeactivated.Add([this] { OnMoneyGunDeactivated(); });
    _subscriptions += hub->MoneyGunStarted.Add([this](int total) { OnMoneyGunStarted(total); });
    if (platform::Button* button = _scene.buttonMoneyGun.Get())
        _subscriptions += button->onClick.Add([this] { OnMoneyGunButtonPressed(); });
}

void LetItRainUIController::OnDestroy() { _subscriptions.Clear(); }

void LetItRainUIController::ShowBonusRoundText() {
    platform::CanvasGroup* title = _scene.titleBonusRound.Get();
    if (!title) return;
    platform::AnchorMoveY(platform::RectTransform::Of(title->gameObject()), TITLE_SHOWN_Y, TITLE_SHOW_DURATION)
        .SetEase(platform::Ease::OutExpo);
}

void LetItRainUIController::HideBonusRoundText() {
    platform::CanvasGroup* title = _scene.titleBonusRound.Get();
    if (!title) return;
    platform::Fade(*title, 0, TITLE_HIDE_DURATION).SetEase(platform::Ease::OutExpo);
}

void LetItRainUIController::OnStartTaskButtonPressed() {
    HideBonusRoundText();
    _moneyGunMeterEnabled = true;
    if (platform::Text* text = _scene.timerText.Get()) text->gameObject().SetActive(true);
}

void LetItRainUIController::SetTimerMax(float seconds) {
    _timerMax = seconds;
    // Goes through the normal update, which reads _timerMax, so the maximum has to be stored
    // first. With 30 seconds, a later fraction of 0.5 shows as 15.0.
    OnTimerUpdated(1);
}

void LetItRainUIController::OnTimerUpdated(float fraction) {
    if (platform::Slider* timer = _scene.timer.Get()) timer->SetValue(fraction);
    if (platform::Text* text = _scene.timerText.Get()) text->SetText(FormatSeconds(_timerMax * fraction));
}

// The image itself holds the meter's level; there is no separate copy. Without an image the level
// reads 0, so notes can never fill the meter.
float LetItRainUIController::fill() const {
    const platform::Image* image = _scene.moneyGunMeterFillImage.Get();
    return image ? image->fillAmount() : 0.0f;
}

void LetItRainUIController::SetFill(float value) {
    if (platform::Image* image = _scene.moneyGunMeterFillImage.Get()) image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void LetItRainUIController::ShowSunburst(bool on) {
    if (platform::GameObject* sunburst = _scene.moneyGunSunburst.Get()) sunburst->SetActive(on);
}

void LetItRainUIController::Update() {
    // At 0.1 a second a full meter drains in ten seconds, and two notes a second at 0.05 each just
    // hold it level. SetFill clamps, so it stops at 0.
    if (_moneyGunMeterEnabled) SetFill(fill() - MONEY_GUN_METER_DROPRATE_PER_SECOND * platform::Time::deltaTime());
    // The colour follows the fill level, so the meter warms up as it fills and cools as the
    // gun empties it.
    if (platform::Image* image = _scene.imageMoneyGunMeter.Get()) image->SetColor(_gradient.Evaluate(fill()));
}

void LetItRainUIController::OnMoneyThrown(ThrowSource source) {
    if (source == ThrowSource::MoneyGun || !_moneyGunMeterEnabled) {
        ++_moneyGunThrownAmount;
        // Shot by shot, not all at once at the end.
        SetFill(_moneyGunTotalAmount > 0
                    ? 1.0f - static_cast<float>(_moneyGunThrownAmount) / static_cast<float>(_moneyGunTotalAmount)
                    : 0.0f);
        return;
    }
    SetFill(fill() + PER_SHOT_MONEY_GUN_METER_FILLRATE);
    // Full means within 0.01 of 1, which absorbs float rounding from repeated additions: 0.945 +
    // 0.05 counts as full, 0.93 + 0.05 does not. An overshoot has already been clamped to 1.
    if (std::fabs(fill() - 1.0f) < PER_SHOT_MONEY_GUN_METER_FILLRATE / 5) {
        // Switched off before the event is raised, so listeners already see the meter disabled and
        // Update no longer drains the full bar.
        _moneyGunMeterEnabled = false;
        SetFill(1);
        if (LetItRainEventManager* hub = LetItRainEventManager::Instance()) hub->MoneyGunActivated.Raise();
        ShowSunburst(true);
    }
}

// The gun raises this before its first shot, so each run counts from zero against its own total.
void LetItRainUIController::OnMoneyGunStarted(int totalAmount) {
    _moneyGunTotalAmount = totalAmount;
    _moneyGunThrownAmount = 0;
}

void LetItRainUIController::OnMoneyGunDeactivated() {
    ShowSunburst(false);
    SetFill(0);
    _moneyGunMeterEnabled = true;
}

// Raises the same event as a full meter does, but leaves the fill as it is until the gun's shots
// set it.
void LetItRainUIController::OnMoneyGunButtonPressed() {
    if (LetItRainEventManager* hub = LetItRainEventManager::Instance()) hub->MoneyGunActivated.Raise();
    if (core::MovingBubbleElement* bubble = _scene.movingBubble.Get()) bubble->Disable();
    StopAllRoutines();
}

}  // namespace puzzle
