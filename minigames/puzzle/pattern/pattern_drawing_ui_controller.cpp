/*
 * Swaps the phone's lock screen, inbox and account page by switching page objects on and off, and
 * plays the deposit claim. Opening the account page for the first time starts ClaimRoutine, which
 * slides the activity rows down, grows the deposit item, counts the balance up and then raises the
 * payment and completion events. Scene objects are reached through Refs that are tested before
 * use, so a destroyed one skips its step and the rest still runs.
 */
#include "minigames/puzzle/pattern/pattern_drawing_ui_controller.hpp"

#include <string>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_controller.hpp"
#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace puzzle {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& page, bool on) {
    if (platform::GameObject* g = page.Get()) g->SetActive(on);
}

int CurrentCurrency() {
    const core::DataController* data = core::DataController::Instance();
    return data ? data->Currency() : 0;
}

}  // namespace

void PatternDrawingUIController::ShowPatternPage() {
    SetActive(_scene.pagePattern, true);
    SetActive(_scene.pageAccount, false);
}

void PatternDrawingUIController::ShowInboxPage() {
    // The inbox goes on while the lock screen still covers it, so the fade has something to
    // reveal.
    SetActive(_scene.pageInbox, true);
    platform::CanvasGroup* fade = _scene.patternFade.Get();
    if (!fade) {
        SetActive(_scene.pagePattern, false);
        return;
    }
    // The fading page stays active on top for 0.7 seconds and would otherwise keep catching
    // touches meant for the inbox.
    fade->SetBlocksRaycasts(false);
    platform::Fade(*fade, 0.0f, PATTERN_FADE_DURATION)
        .SetEase(platform::Ease::OutCirc)
        .OnComplete([page = _scene.pagePattern] { SetActive(page, false); });
}

void PatternDrawingUIController::ShowAccountPage() {
    if (platform::Text* balance = _scene.textAccountBalance.Get()) balance->SetText(std::to_string(CurrentCurrency()));
    SetActive(_scene.pagePattern, false);
    SetActive(_scene.pageAccount, true);
    // Set before the routine starts and never cleared, so later openings only refresh the balance
    // and show the page.
    if (_claimStarted) return;
    _claimStarted = true;
    StartRoutine(ClaimRoutine());
}

platform::Routine PatternDrawingUIController::ClaimRoutine() {
    co_await platform::Wait::Seconds(CLAIM_START_DELAY);
    if (platform::GameObject* rows = _scene.placeholders.Get())
        platform::LocalMoveY(rows->transform(), PLACEHOLDERS_Y, CLAIM_MOVE_DURATION).SetEase(platform::Ease::OutExpo);
    if (platform::GameObject* item = _scene.depositActivityItem.Get())
        platform::Scale(item->transform(), 1.0f, CLAIM_MOVE_DURATION).SetEase(platform::Ease::OutExpo);
    // Shorter than the one-second moves, so the count begins while the rows are still settling.
    co_await platform::Wait::Seconds(CLAIM_COUNT_DELAY);
    // Read again after the delays, so the count starts from the currency held now.
    const int from = CurrentCurrency();
    const int to = from + PatternDrawingController::BONUS_DEPOSIT_AMOUNT;
    platform::Tween count = platform::Number<int>(gameObject(), from, to, CLAIM_COUNT_DURATION,
                                                  [text = _scene.textAccountBalance](int value) {
                                                      if (platform::Text* t = text.Get()) t->SetText(std::to_string(value));
                                                      core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Soft);
                                                  });
    co_await count;
    // Raised only after the count ends, and before TaskCompleted, so the bonus is announced before
    // the task finishes.
    core::EventManager::Instance().CurrencyEarned.Raise(PatternDrawingController::BONUS_DEPOSIT_AMOUNT);
    if (PatternEventManager* hub = PatternEventManager::Instance()) hub->TaskCompleted.Raise();
}

}  // namespace puzzle
