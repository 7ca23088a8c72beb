#pragma once
#include <memory>

#include "core/flow/app_settings.hpp"
#include "core/flow/game_controller.hpp"
#include "core/helpers/singleton.hpp"
#include "platform/event/subscription.hpp"
#include "platform/routine/routine.hpp"

namespace core {

// Lives for the whole run from the "Main" scene: waits for the remote configuration (at
// least LOADING_MIN_DURATION, at most 3 s more), then reads the settings and builds the one
// GameController. Its routines survive scene loads, so the flow loads scenes on it.
class AppController final : public PersistentSingleton<AppController> {
public:
    static constexpr const char* KEY_PREF_HAPTIC = "haptic_enabled";
    static constexpr double LOADING_MIN_DURATION = 2.0;
    static constexpr double REMOTE_CONFIG_TIMEOUT = 3.0;
    static constexpr int REVIEW_AFTER_TASKS = 10;

    const AppSettings& Settings() const { return _settings; }
    bool IsRemoteConfigReady() const;
    bool Initialized() const { return _game != nullptr; }
    GameController* game() const { return _game.get(); }

protected:
    void SingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForConfiguration();
    void Init();
    void ReadSettings();
    void InitGameController();
    void InitAdController();
    void SubscribeEvents();
    void OnTaskCompleted();
    void OnDayStarted(int day);

    AppSettings _settings;
    std::unique_ptr<GameController> _game;
    platform::Subscriptions _subscriptions;
};

}  // namespace core
