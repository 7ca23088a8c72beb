#pragma once
#include <array>

#include "minigames/puzzle/letitrain/note_flights.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace puzzle {

// The hand that throws single notes: every touch throws one straight ahead, a little off to
// a random side, and every fifth note swings the hand to the next of four directions.
class MoneyBulkController final : public platform::Component {
public:
    static constexpr float MONEY_MOVEMENT_DURATION = 0.5f;
    static constexpr float MONEY_MOVEMENT_DISTANCE = 20.0f;
    static constexpr float MONEY_ROTATION_LIMIT = 6.0f;
    static constexpr float ROTATION_DURATION = 0.25f;
    static constexpr int SHOTS_PER_ROTATION = 5;
    static constexpr std::array<float, 4> BULK_ANGLES = {-20.0f, 0.0f, 20.0f, 0.0f};

    // Where notes start (scene data).
    explicit MoneyBulkController(platform::Ref<platform::GameObject> positionReference)
        : _positionReference(positionReference) {}

    // Back to the first direction and the first note.
    void Restart();
    // Throws on every touch began from now on.
    void Subscribe();
    void Unsubscribe();
    // Unsubscribes and stops its routines; notes in the air land as they would.
    void Stop();

    void ThrowMoney();
    void RotateMoneyBulk();

    int singleShotCount() const { return _singleShotCount; }
    int angleIndex() const { return _angleIndex; }
    bool listening() const { return _throwing && _touchBegan.Active(); }
    std::size_t notesInFlight() const { return _flights.inFlight(); }

protected:
    void Update() override;
    void OnDestroy() override { Stop(); }

private:
    platform::Ref<platform::GameObject> _positionReference;
    int _angleIndex = 0;
    int _singleShotCount = 0;
    NoteFlights _flights{32};
    platform::Subscription _touchBegan;
    bool _throwing = false;  // between Subscribe and Unsubscribe
};

}  // namespace puzzle
