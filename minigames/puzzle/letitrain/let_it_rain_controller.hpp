#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "minigames/puzzle/letitrain/throw_source.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace puzzle {

class AudienceController;
class LetItRainMoneyParticleController;
class LetItRainPlayerController;
class LetItRainUIController;

// The bonus day: the player throws notes into a growing crowd against the clock, one per tap,
// and with the money gun when the meter is full. Every note earns bonus currency, paid once
// when the time is up; there is no failure.
class LetItRainController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Give People The Money";
    static constexpr float BASE_GAME_SECONDS = 20;
    static constexpr float GAME_SECONDS_PER_DIFFICULTY = 10;
    static constexpr double HINT_DELAY = 1.0;
    static constexpr double START_DELAY = 2.0;
    static constexpr int NOTES_PER_NEW_PEOPLE = 10;
    static constexpr int PEOPLE_PER_TAPPED_NOTE = 1;
    static constexpr int PEOPLE_PER_GUN_NOTE = 3;
    static constexpr int BONUS_PER_TAPPED_NOTE = 1;
    static constexpr int BONUS_PER_GUN_NOTE = 2;

    struct SceneData {
        platform::Ref<LetItRainPlayerController> player;
        platform::Ref<LetItRainUIController> ui;
        platform::Ref<LetItRainMoneyParticleController> particle;
        platform::Ref<AudienceController> audienceController;
    };
    explicit LetItRainController(SceneData data) : _scene(std::move(data)) {}

    // Seconds of a game at a difficulty: 20 at 0, 30 at 1.
    static float GameLength(float difficulty);

    void StartGame();
    void SetTimer();
    void OnTaskStarted();
    void OnMoneyThrown(ThrowSource source);
    void OnMoneyGunActivated();
    void OnMoneyGunDeactivated();
    void OnTaskCompleted();

    int thrownMoneyAmount() const { return _thrownMoneyAmount; }
    int earnedBonus() const { return _earnedBonus; }
    float timerValue() const { return _timerValue; }
    float timer() const { return _timer; }
    bool timerEnabled() const { return _timerEnabled; }
    bool started() const { return _started; }
    bool gameStarted() const { return _gameStarted; }
    bool completed() const { return _completed; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;
    void Update() override;

private:
    platform::Routine Intro();

    SceneData _scene;
    int _thrownMoneyAmount = 0;
    float _timerValue = 0;
    float _timer = 0;
    bool _timerEnabled = false;
    int _earnedBonus = 0;
    bool _started = false;
    bool _gameStarted = false;
    bool _completed = false;
    platform::RoutineId _intro;
};

}  // namespace puzzle
