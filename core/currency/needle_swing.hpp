#pragma once
#include "platform/object/component.hpp"

namespace core {

// The rewarded meter's needle swinging from side to side about its local z, at a steady
// speed so that each zone of the meter gets its fair share of time. Game time.
class NeedleSwing final : public platform::Component {
public:
    static constexpr float DEFAULT_AMPLITUDE = 40.0f;  // degrees either side of upright
    static constexpr float DEFAULT_SPEED = 110.0f;     // degrees per second

    explicit NeedleSwing(float amplitude = DEFAULT_AMPLITUDE, float speed = DEFAULT_SPEED)
        : _amplitude(amplitude), _speed(speed) {}

    // Swings on from wherever the needle is.
    void Play();
    // Freezes the needle where it is.
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    // The needle's signed tilt in degrees, positive counter-clockwise.
    float angle() const { return _angle; }
    void SetAngle(float degrees);

protected:
    void Update() override;

private:
    float _amplitude;
    float _speed;
    float _angle = 0;
    float _direction = 1;
    bool _playing = false;
};

}  // namespace core
