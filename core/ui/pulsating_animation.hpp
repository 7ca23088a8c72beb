#pragma once
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"

namespace core {

// A looping "look at me" pulse of its object's scale, by game time.
class PulsatingAnimation final : public platform::Component {
public:
    static constexpr float DEFAULT_PERIOD = 0.8f;
    static constexpr float DEFAULT_AMPLITUDE = 0.08f;

    explicit PulsatingAnimation(float period = DEFAULT_PERIOD, float amplitude = DEFAULT_AMPLITUDE)
        : _period(period), _amplitude(amplitude) {}

    void Play();
    // Stops and puts the scale back to where it was when play began.
    void Stop();
    bool isPlaying() const { return _playing; }

protected:
    void Update() override;

private:
    float _period;
    float _amplitude;
    float _phase = 0;
    bool _playing = false;
    platform::Vec3 _restScale{1, 1, 1};
};

}  // namespace core
