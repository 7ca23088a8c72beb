#include "minigames/puzzle/letitrain/money_gun_controller.hpp"

#include <algorithm>
#include <cmath>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "core/schedule/difficulty_controller.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/ease.hpp"

namespace puzzle {

int MoneyGunController::GetFireAmount(float difficulty) { return static_cast<int>(std::floor(40.0f * difficulty)) + 60; }

float MoneyGunController::AimedYaw(float currentYaw, const core::SwipeData& swipe, float deltaTime) {
    const float distance = glm::distance(swipe.StartPosition, swipe.EndPosition);
    const float turn = deltaTime * GUN_ROTATION_SPEED * distance;
    // The yaw as read back lies in [0, 360): a gun turned left reads above 300. Taken into
    // (-180, 180] before the turn is added, so a left swipe from there never wraps round to
    // the far right.
    const float yaw = platform::WrapAngle180(currentYaw) + (swipe.Direction == core::SwipeDirection::Left ? -turn : turn);
    if (!std::isfinite(yaw)) return std::clamp(platform::WrapAngle180(currentYaw), -GUN_ROTATION_LIMIT, GUN_ROTATION_LIMIT);
    return std::clamp(yaw, -GUN_ROTATION_LIMIT, GUN_ROTATION_LIMIT);
}

void MoneyGunController::Enable() {
    // One listener for the whole game, switched on and off with the gun phases: adding one
    // anew each time would grow the input's list.
    if (!_swipe.Active()) {
        if (core::InputController* input = core::InputController::Instance())
            _swipe = input->SwipeWithData.Add([this](const core::SwipeData& swipe) {
                if (_aiming) RotateGun(swipe);
            });
        else
            platform::Log::Error("the money gun found no input controller: it cannot be aimed");
    }
    _aiming = _swipe.Active();
    if (firing()) {
        platform::Log::Warning("the money gun was enabled while it fires: it goes on with the shots it has");
        return;
    }
    _firing = StartRoutine(Fire());
}

void MoneyGunController::Unsubscribe() { _aiming = false; }

void MoneyGunController::Stop() {
    _aiming = false;
    _swipe.Reset();
    StopRoutine(_firing);
    StopAllRoutines();
}

platform::Routine MoneyGunController::Fire() {
    co_await platform::Wait::EndOfFrame();
    const int shots = GetFireAmount(core::DifficultyController::Instance().Difficulty());
    if (LetItRainEventManager* hub = LetItRainEventManager::Instance()) hub->MoneyGunStarted.Raise(shots);
    for (int fired = 0; fired < shots; ++fired) {
        ThrowMoney();
        co_await platform::Wait::Seconds(GUN_FREQ);
    }
    _firing = {};
    if (LetItRainEventManager* hub = LetItRainEventManager::Instance()) hub->MoneyGunDeactivated.Raise();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
}

void MoneyGunController::ThrowMoney() {
    if (LetItRainEventManager* hub = LetItRainEventManager::Instance()) hub->MoneyThrown.Raise(ThrowSource::MoneyGun);
    platform::Transform* note = counter::MoneyFactory::Instance().CreateThrowableMoney();
    if (!note) return;
    note->SetRotation(transform().rotation());
    note->SetPosition(_positionReference ? _positionReference->transform().position() : transform().position());
    _flights.Launch(note->gameObject(), MONEY_MOVEMENT_DISTANCE, MONEY_MOVEMENT_DURATION);
}

void MoneyGunController::RotateGun(const core::SwipeData& swipe) {
    const platform::Vec3 euler = transform().localEulerAngles();
    _targetYaw = AimedYaw(euler.y, swipe, platform::Time::deltaTime());
    _turnTo = platform::EulerToQuat({euler.x, _targetYaw, euler.z});
    if (std::fabs(_targetYaw) >= GUN_ROTATION_LIMIT) {
        // At the limit the gun is put there at once.
        transform().SetLocalRotation(_turnTo);
        _turning = false;
        return;
    }
    // Any turn under way gives way to the new one, from where the gun points now.
    _turnFrom = transform().localRotation();
    _turnElapsed = 0;
    _turning = true;
}

void MoneyGunController::StepTurn(float deltaTime) {
    if (!_turning) return;
    _turnElapsed += deltaTime;
    const bool done = _turnElapsed >= TURN_DURATION;
    const float t = done ? 1.0f : platform::Evaluate(platform::DEFAULT_EASE, _turnElapsed / TURN_DURATION);
    transform().SetLocalRotation(glm::slerp(_turnFrom, _turnTo, t));
    _turning = !done;
}

void MoneyGunController::Update() {
    const float dt = platform::Time::deltaTime();
    StepTurn(dt);
    _flights.Step(dt, platform::Time::frameCount());
}

}  // namespace puzzle
