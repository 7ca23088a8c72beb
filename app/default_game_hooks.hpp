#pragma once
#include "app/game_hooks.hpp"
#include "app/session.hpp"

namespace app {

// Answers from what the engine has, with no game behind it: `state` gives the scene, the
// time scale and the visible UI; `events` is empty; the service commands are remembered and
// acknowledged. The game's own hooks derive from it and add what only the game knows.
class DefaultGameHooks : public GameHooks {
public:
    void Configure(const SessionConfig& config) override { _config = config; }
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
    std::vector<std::string> PracticeScenes() const override { return {}; }
    Json Autoplay(Session& session, std::optional<int> days, std::ostream& progress) override;
    void OnQuit(Session& session) override;
    void OnBackground(Session& session) override;
    void OnResume(Session& session) override;

    static const char* OutcomeName(AdOutcome outcome);

protected:
    SessionConfig _config;
    AdOutcome _nextAd = AdOutcome::Watched;
    std::optional<bool> _nextConsent;
};

}  // namespace app
