/*
 * Sweeps the object's local z angle between plus and minus the amplitude by frame time. Play takes
 * up the rotation it finds, while the direction outlives a Stop, so a resumed swing goes on the
 * same way.
 */
#include "core/currency/needle_swing.hpp"

#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace core {

void NeedleSwing::Play() {
    _angle = platform::WrapAngle180(transform().localEulerAngles().z);
    _playing = true;
}

void NeedleSwing::SetAngle(float degrees) {
    _angle = platform::WrapAngle180(degrees);
    transform().SetLocalEulerAngles({0, 0, _angle});
}

void NeedleSwing::Update() {
    if (!_playing) return;
    float next = _angle + _direction * _speed * platform::Time::deltaTime();
    // Bounce off either end; a long frame may cross more than one end.
    for (int i = 0; i < 4 && (next > _amplitude || next < -_amplitude); ++i) {
        if (next > _amplitude) {
            // Mirrors the overshoot: with amplitude 40, a next of 43 becomes 37.
            next = 2 * _amplitude - next;
            _direction = -1;
        } else {
            next = -2 * _amplitude - next;
            _direction = 1;
        }
    }
    _angle = next;
    transform().SetLocalEulerAngles({0, 0, _angle});
}

}  // namespace core
