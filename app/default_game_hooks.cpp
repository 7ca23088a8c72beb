/*
 * Answers the driver's commands without a game: state is read from the engine, the event, ad and
 * analytics lists are empty, and the other service commands echo their arguments. The chosen ad
 * outcome and consent answer are also kept in protected members for a derived class, as nothing
 * here reads them back. Autoplay is the one command that answers with an error.
 */
#include "app/default_game_hooks.hpp"

#include "app/session.hpp"
#include "app/ui_probe.hpp"
#include "app/world_text_probe.hpp"

namespace app {

void DefaultGameHooks::Boot(platform::World&) {}

Json DefaultGameHooks::State(Session& session) {
    platform::World& world = session.world();
    UiProbe ui(world);
    Json state;
    const std::string& scene = world.scenes().activeSceneName();
    // With no active scene the answer holds null, so a script can tell that apart from a name.
    state["scene"] = scene.empty() ? Json(nullptr) : Json(scene);
    state["timeScale"] = JsonFormat::Number(world.time().timeScale);
    state["texts"] = ui.VisibleTexts();
    state["buttons"] = ui.PressableButtons();
    state["rich"] = ui.RichTexts();
    WorldTextProbe sceneTexts(world);
    state["texts3d"] = sceneTexts.VisibleTexts();
    state["rich3d"] = sceneTexts.RichTexts();
    return state;
}

Json DefaultGameHooks::Events(Session&) { return Json{{"events", Json::array()}}; }

// The words are the same ones the script's `ad` command uses.
const char* DefaultGameHooks::OutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Watched: return "watched";
        case AdOutcome::Closed: return "closed";
        case AdOutcome::Unavailable: return "unavailable";
        case AdOutcome::Failed: return "failed";
    }
    // Reached only by a value outside the enum; it keeps the returned pointer valid.
    return "watched";
}

Json DefaultGameHooks::Ad(Session&, AdOutcome outcome) {
    _nextAd = outcome;
    Json answer = JsonFormat::Ok();
    answer["ad"] = OutcomeName(outcome);
    return answer;
}

// The count is acknowledged but not stored, so a derived class that wants failing loads must keep
// it.
Json DefaultGameHooks::AdLoadFail(Session&, int count) {
    Json answer = JsonFormat::Ok();
    answer["loadfail"] = count;
    return answer;
}

Json DefaultGameHooks::AdLog(Session&) { return Json{{"ads", Json::array()}}; }

Json DefaultGameHooks::Remote(Session&, const std::string& key, const std::string& value) {
    Json answer = JsonFormat::Ok();
    answer["key"] = key;
    answer["value"] = value;
    return answer;
}

Json DefaultGameHooks::RemoteFetch(Session&, const std::string& outcome) {
    Json answer = JsonFormat::Ok();
    answer["fetch"] = outcome;
    return answer;
}

Json DefaultGameHooks::Analytics(Session&) { return Json{{"analytics", Json::array()}}; }

Json DefaultGameHooks::Consent(Session&, bool granted) {
    _nextConsent = granted;
    Json answer = JsonFormat::Ok();
    answer["consent"] = granted;
    return answer;
}

// The "error" key makes the driver count this as a bad command.
Json DefaultGameHooks::Autoplay(Session&, std::optional<int>, std::ostream&) {
    return JsonFormat::Error("autoplay: the game is not built yet, so there is nothing to play");
}

void DefaultGameHooks::OnQuit(Session&) {}
void DefaultGameHooks::OnBackground(Session&) {}
void DefaultGameHooks::OnResume(Session&) {}

}  // namespace app
