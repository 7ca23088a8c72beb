/*
 * Throws single notes on touch and swings the hand between directions as the count grows.
 * Subscribe and Unsubscribe only flip a flag around one lasting touch listener, while Stop removes
 * the listener as well. Each throw is announced on the hub and handed to _flights, which Update
 * moves along.
 */
#include "minigames/puzzle/letitrain/money_bulk_controller.hpp"

#include "core/input/input_controller.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace puzzle {

void MoneyBulkController::Restart() {
    _angleIndex = 0;
    _singleShotCount = 0;
}

void MoneyBulkController::Subscribe() {
    // One listener for the whole game, switched on and off with the gun phases: adding one
    // anew each time would grow the input's list.
    if (!_touchBegan.Active()) {
        core::InputController* input = core::InputController::Instance();
        if (!input) {
            platform::Log::Error("the money bulk found no input controller: taps throw nothing");
            return;
        }
        _touchBegan = input->TouchBegan.Add([this](platform::Vec2) {
            if (_throwing) ThrowMoney();
        });
    }
    _throwing = true;
}

// The listener and both counters stay, so after a pause the throws go on from the same place in
// the rotation.
void MoneyBulkController::Unsubscribe() { _throwing = false; }

void MoneyBulkController::Stop() {
    _throwing = false;
    _touchBegan.Reset();
    StopAllRoutines();
}

void MoneyBulkController::ThrowMoney() {
    ++_singleShotCount;
    if (_singleShotCount % SHOTS_PER_ROTATION == 0) RotateMoneyBulk();
    // Raised before the note is created, so the throw counts even if the factory returns none.
    if (LetItRainEventManager* hub = LetItRainEventManager::Instance()) hub->MoneyThrown.Raise(ThrowSource::MoneyBulk);
    platform::Transform* note = counter::MoneyFactory::Instance().CreateThrowableMoney();
    if (!note) return;
    const float yaw = platform::Random::Range(-MONEY_ROTATION_LIMIT, MONEY_ROTATION_LIMIT);
    // The random yaw is multiplied on the left, so it turns the note about the world's up axis on
    // top of the hand's own rotation.
    note->SetRotation(platform::AngleAxis(yaw, {0, 1, 0}) * transform().rotation());
    note->SetPosition(_positionReference ? _positionReference->transform().position() : transform().position());
    _flights.Launch(note->gameObject(), MONEY_MOVEMENT_DISTANCE, MONEY_MOVEMENT_DURATION);
}

void MoneyBulkController::RotateMoneyBulk() {
    const platform::Vec3 euler = transform().localEulerAngles();
    // A swing still under way is ended first, so two tweens never drive the same rotation.
    platform::KillTweensOf(gameObject());
    platform::LocalRotate(transform(), {euler.x, BULK_ANGLES[static_cast<std::size_t>(_angleIndex)], euler.z},
                          ROTATION_DURATION)
        .SetEase(platform::Ease::InOutExpo);
    // Advanced after use: from a restart, shots 5, 10, 15 and 20 swing to -20, 0, 20 and 0, and
    // shot 25 begins again at -20.
    _angleIndex = (_angleIndex + 1) % static_cast<int>(BULK_ANGLES.size());
}

// Runs whatever _throwing says, so notes already launched finish their flight after Unsubscribe.
void MoneyBulkController::Update() { _flights.Step(platform::Time::deltaTime(), platform::Time::frameCount()); }

}  // namespace puzzle
