#pragma once
#include <memory>
#include <vector>

#include "app/default_game_hooks.hpp"
#include "core/events/event_recorder.hpp"
#include "core/flow/game_scenes.hpp"
#include "platform/event/subscription.hpp"

namespace app {

// The task scenes this build plays, each with its builder and autoplayer. Add one line per
// scene here; a scene not listed is simply not registered.
std::vector<core::TaskSceneEntry> BuiltScenes();

// The driver's door into the real game: boots "Main" with its controllers and services,
// reports the flow's state and the hub's events, sets the next video's outcome and plays
// tasks with the scenes' own autoplayers.
class BankGameHooks : public DefaultGameHooks {
public:
    // Longest a task may take under the autoplayer before it gives up, in game seconds.
    static constexpr double MAX_TASK_SECONDS = 600;
    // The answer a player gives the review prompt that comes after every tenth task.
    static constexpr const char* REVIEW_NOT_NOW = "buttonReviewNotNow";
    static constexpr int MAX_RETRIES = 3;
    // What closes each pop-up, the first that a finger reaches being pressed first.
    static constexpr const char* POPUP_CLOSERS[] = {"buttonReviewNotNow", "buttonConsentDecline", "buttonVideoDone",
                                                    "buttonVideoClose", "buttonSettingsClose"};
    // Fingers the autoplayers and scripts may leave down.
    static constexpr int FINGERS = 10;

    void Boot(platform::World& world) override;
    Json State(Session& session) override;
    Json Events(Session& session) override;
    Json Ad(Session& session, AdOutcome outcome) override;
    Json AdLoadFail(Session& session, int count) override;
    Json AdLog(Session& session) override;
    Json Remote(Session& session, const std::string& key, const std::string& value) override;
    Json RemoteFetch(Session& session, const std::string& outcome) override;
    Json Consent(Session& session, bool granted) override;
    Json Analytics(Session& session) override;
    // Every task scene this build registers; the upgrade scene is not a task.
    std::vector<std::string> PracticeScenes() const override;
    Json Autoplay(Session& session, std::optional<int> days, std::ostream& progress) override;
    void OnQuit(Session& session) override;
    void OnWindowOpened(Session& session) override;

protected:
    // The scenes Boot registers: BuiltScenes() in the game, stand-ins in tests.
    virtual std::vector<core::TaskSceneEntry> Scenes() const { return BuiltScenes(); }

private:
    // The curve position of the asked practice difficulty, if one was asked for.
    std::optional<int> PracticeDifficultyIndex() const;
    // Runs frames until the flow has a task scene loaded and announced; false on a timeout.
    bool WaitForTaskScene(Session& session);
    // From the day-start page (or wherever the task stands) to its game-end page.
    // A failed task is retried through its failure page a few times.
    Json PlayTask(Session& session, std::ostream& progress, int retriesLeft = MAX_RETRIES);
    // Presses the game-end page's claim and waits for the next task's scene.
    Json Claim(Session& session);
    // Waits until a button of that name can be pressed, then presses it inside a frame.
    Json Press(Session& session, const std::string& name, double timeoutSeconds);
    // Closes whatever covers the game as a player would (the settings tab with its X, the
    // review prompt with "not now", the consent dialog by declining, a finished or running
    // video); true if something was closed.
    bool ClosePopups(Session& session);
    // Lifts every finger left down, as a cancelled touch (no click), and lets a frame see it.
    static void LiftFingers(Session& session);
    Json AutoplayDays(Session& session, std::optional<int> days, std::ostream& progress);

    std::unique_ptr<core::EventRecorder> _recorder;
    platform::Subscription _dayStarted;
    platform::Subscription _claimDone;
    int _dayStarts = 0;
    int _claimsDone = 0;
    // How many of the ad network's calls `ad log` has already shown.
    std::size_t _adCallsShown = 0;
};

}  // namespace app
