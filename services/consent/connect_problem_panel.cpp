/*
 * Runs one of two routines on the panel: the dots while loading, or the timer that hides it after
 * a problem. Both write or follow the same text, so one is stopped before the other starts.
 */
#include "services/consent/connect_problem_panel.hpp"

#include "platform/object/game_object.hpp"

namespace services {

void ConnectProblemPanel::OnEnable() {
    StopAll();
    _loading = StartRoutine(Loading());
}

void ConnectProblemPanel::OnDisable() { StopAll(); }

void ConnectProblemPanel::StopAll() {
    StopRoutine(_loading);
    StopRoutine(_problem);
}

void ConnectProblemPanel::SetText(const std::string& text) {
    if (platform::Text* t = panelText.Get()) t->SetText(text);
}

platform::Routine ConnectProblemPanel::Loading() {
    // "LOADING", "LOADING.", "LOADING..", "LOADING...", then round again, a step a second.
    for (int dots = 0;; dots = (dots + 1) % 4) {
        SetText(std::string(LOADING_TEXT) + std::string(static_cast<std::size_t>(dots), '.'));
        co_await platform::Wait::SecondsUnscaled(DOT_SECONDS);
    }
}

void ConnectProblemPanel::Close(bool connectProblem) {
    // Stopped first, or its next step would write "LOADING" over the problem text.
    StopRoutine(_loading);
    if (!connectProblem) {
        gameObject().SetActive(false);
        return;
    }
    SetText(PROBLEM_TEXT);
    // A second Close with a problem starts the showTime wait anew.
    StopRoutine(_problem);
    _problem = StartRoutine(ShowProblem());
}

platform::Routine ConnectProblemPanel::ShowProblem() {
    co_await platform::Wait::SecondsUnscaled(showTime);
    // Hiding the object leads to OnDisable and StopAll, so the id is cleared first and this
    // running routine is not told to stop itself.
    _problem = {};
    gameObject().SetActive(false);
}

}  // namespace services
