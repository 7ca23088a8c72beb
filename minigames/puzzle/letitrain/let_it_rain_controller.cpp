/*
 * Runs the bonus game from the start button to the payout. The button sets up the player, the rain
 * and the crowd and starts the intro, which leads to StartGame unless the TaskStarted event gets
 * there first. From then on Update counts the clock down and reports it through the scene hub,
 * while the hub's events bring in thrown notes and gun changes. _started admits the button once,
 * and _completed shuts out everything that comes after time is up.
 */
#include "minigames/puzzle/letitrain/let_it_rain_controller.hpp"

#include "core/events/event_manager.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/puzzle/letitrain/audience_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_money_particle_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player_controller.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_ui_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace puzzle {

float LetItRainController::GameLength(float difficulty) {
    // At difficulty 0.5 this gives 20 + 10 * 0.5 = 25 seconds.
    return BASE_GAME_SECONDS + GAME_SECONDS_PER_DIFFICULTY * difficulty;
}

void LetItRainController::OnAwake() {
    hubSubscriptions() += core::EventManager::Instance().TaskStarted.Add([this] { OnTaskStarted(); });
    LetItRainEventManager* hub = LetItRainEventManager::Instance();
    // The hub must have woken before this runs. Without it the game can still start and run out
    // its clock, but no note is counted and the gun is never passed on to the player.
    if (!hub) {
        platform::Log::Error("the LetItRain scene has no scene hub");
        return;
    }
    hubSubscriptions() += hub->MoneyThrown.Add([this](ThrowSource source) { OnMoneyThrown(source); });
    hubSubscriptions() += hub->MoneyGunActivated.Add([this] { OnMoneyGunActivated(); });
    hubSubscriptions() += hub->MoneyGunDeactivated.Add([this] { OnMoneyGunDeactivated(); });
}

void LetItRainController::OnStartButtonPressed() {
    if (_started) {
        platform::Log::Warning("LetItRain: the start button was pressed again; the game is already on");
        return;
    }
    LetItRainPlayerController* player = _scene.player.Get();
    LetItRainMoneyParticleController* particle = _scene.particle.Get();
    AudienceController* audience = _scene.audienceController.Get();
    if (!player || !particle || !audience || !_scene.ui) {
        platform::Log::Error("the LetItRain scene is missing one of its controllers");
        return;
    }
    // Set only after the check above, so a press that found a controller missing does not block a
    // later one.
    _started = true;
    player->Init();
    particle->Init();
    audience->Init(player->transform().position());
    // The counts start here and not in StartGame, because the player can throw from its Init on:
    // notes thrown during the intro count towards people and bonus too.
    _thrownMoneyAmount = 0;
    _earnedBonus = 0;
    _intro = StartRoutine(Intro());
}

platform::Routine LetItRainController::Intro() {
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
    if (LetItRainUIController* ui = _scene.ui.Get()) ui->ShowBonusRoundText();
    co_await platform::Wait::Seconds(HINT_DELAY);
    ShowHint(HINT);
    co_await platform::Wait::Seconds(START_DELAY);
    // The routine is about to end by itself, so its id is dropped and later StopRoutine calls do
    // not refer to it.
    _intro = {};
    StartGame();
}

void LetItRainController::OnTaskStarted() {
    // Only between the start button and time up: a late one must not set the clock again.
    if (!_started || _completed) return;
    // Without this the intro would reach its own end and call StartGame a second time, putting the
    // clock back to full.
    StopRoutine(_intro);
    StartGame();
}

void LetItRainController::StartGame() {
    _gameStarted = true;
    LetItRainUIController* ui = _scene.ui.Get();
    if (ui) ui->HideBonusRoundText();
    // Must come before SetTimerMax, which is given the length worked out here.
    SetTimer();
    if (ui) {
        ui->SetTimerMax(_timer);
        ui->OnStartTaskButtonPressed();
    }
}

void LetItRainController::SetTimer() {
    _timer = GameLength(core::DifficultyController::Instance().Difficulty());
    _timerValue = _timer;
    _timerEnabled = true;
}

void LetItRainController::Update() {
    if (!_timerEnabled) return;
    _timerValue -= platform::Time::deltaTime();
    if (_timerValue <= 0) {
        // Clamped so that the last TimerUpdated carries exactly 0 and not a negative fraction.
        // That event still goes out below, after the task has completed; with the timer off, no
        // more follow.
        _timerValue = 0;
        _timerEnabled = false;
        OnTaskCompleted();
    }
    // With 10 seconds left of 25 the listeners get 0.4. The division relies on SetTimer, which
    // sets _timer before it enables the countdown.
    if (LetItRainEventManager* hub = LetItRainEventManager::Instance()) hub->TimerUpdated.Raise(_timerValue / _timer);
}

void LetItRainController::OnMoneyThrown(ThrowSource source) {
    // Nothing counts once the bonus is paid.
    if (_completed) return;
    ++_thrownMoneyAmount;
    const bool gun = source == ThrowSource::MoneyGun;
    // Taps and gun notes share one count, and the tenth note's source alone decides how many
    // people come: nine taps and then a gun note bring three.
    if (_thrownMoneyAmount % NOTES_PER_NEW_PEOPLE == 0)
        if (AudienceController* audience = _scene.audienceController.Get())
            audience->SpawnAudience(gun ? PEOPLE_PER_GUN_NOTE : PEOPLE_PER_TAPPED_NOTE);
    core::HapticFeedbackManager::SetHapticImpact(gun ? core::ImpactType::Heavy : core::ImpactType::Soft);
    // Ten tapped notes and five gun notes add up to 10 * 1 + 5 * 2 = 20.
    _earnedBonus += gun ? BONUS_PER_GUN_NOTE : BONUS_PER_TAPPED_NOTE;
}

void LetItRainController::OnMoneyGunActivated() {
    if (_completed) return;
    // The result can be ignored: the player itself refuses when it is not throwing notes.
    if (LetItRainPlayerController* player = _scene.player.Get()) player->ActivateMoneyGun();
}

void LetItRainController::OnMoneyGunDeactivated() {
    if (_completed) return;
    if (LetItRainPlayerController* player = _scene.player.Get()) player->ActivateMoneyBulk();
}

void LetItRainController::OnTaskCompleted() {
    if (_completed) return;
    // Set before anything else is called, so that a handler which leads back here cannot pay the
    // bonus twice.
    _completed = true;
    _timerEnabled = false;
    StopRoutine(_intro);
    if (LetItRainPlayerController* player = _scene.player.Get()) player->Stop();
    if (core::InputController* input = core::InputController::Instance()) input->DisableInput();
    // Raised once with the whole sum, ahead of CompleteTask, after the player has stopped and no
    // further note can change it.
    core::EventManager::Instance().BonusCurrencyEarned.Raise(_earnedBonus);
    CompleteTask();
}

}  // namespace puzzle
