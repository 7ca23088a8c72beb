#pragma once
#include "core/input/swipe_data.hpp"
#include "minigames/puzzle/letitrain/note_flights.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace puzzle {

// The money gun: once enabled it fires a stream of notes, one every GUN_FREQ seconds, as many
// as the difficulty asks for, aimed left and right by swipes, then puts itself away.
class MoneyGunController final : public platform::Component {
public:
    static constexpr float GUN_ROTATION_LIMIT = 12.0f;
    static constexpr float GUN_FREQ = 0.05f;
    static constexpr float MONEY_MOVEMENT_DURATION = 0.5f;
    static constexpr float MONEY_MOVEMENT_DISTANCE = 20.0f;
    static constexpr float GUN_ROTATION_SPEED = 10.0f;
    static constexpr float TURN_DURATION = 0.1f;

    // Where notes start (scene data).
    explicit MoneyGunController(platform::Ref<platform::GameObject> positionReference)
        : _positionReference(positionReference) {}

    // Shots of a gun phase at a difficulty: 60 at 0, 100 at 1.
    static int GetFireAmount(float difficulty);
    // The yaw a swipe turns the gun to from `currentYaw` (degrees, any turn) after a frame of
    // `deltaTime`: left turns negative, every other direction positive, never beyond the limit.
    static float AimedYaw(float currentYaw, const core::SwipeData& swipe, float deltaTime);

    // Listens to swipes and starts firing. A gun that is already firing goes on as it is.
    void Enable();
    void Unsubscribe();
    // Unsubscribes and stops firing; notes in the air land as they would.
    void Stop();

    void ThrowMoney();
    void RotateGun(const core::SwipeData& swipe);

    bool firing() const { return IsRunning(_firing); }
    bool listening() const { return _aiming && _swipe.Active(); }
    // The yaw the gun is turning to (or stands at), in (-180, 180].
    float targetYaw() const { return _targetYaw; }
    std::size_t notesInFlight() const { return _flights.inFlight(); }

protected:
    void Update() override;
    void OnDestroy() override { Stop(); }

private:
    platform::Routine Fire();
    void StepTurn(float deltaTime);

    platform::Ref<platform::GameObject> _positionReference;
    NoteFlights _flights{32};
    platform::Subscription _swipe;
    bool _aiming = false;  // between Enable and Unsubscribe
    platform::RoutineId _firing;
    // A turn of TURN_DURATION stepped here, so that aiming allocates nothing while the gun fires.
    platform::Quat _turnFrom{1, 0, 0, 0};
    platform::Quat _turnTo{1, 0, 0, 0};
    float _turnElapsed = 0;
    bool _turning = false;
    float _targetYaw = 0;
};

}  // namespace puzzle
