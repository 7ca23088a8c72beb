/*
 * Swings its object's scale around the size it had when Play was called; Stop restores that size.
 */
#include "core/ui/pulsating_animation.hpp"

#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace core {

void PulsatingAnimation::Play() {
    // A second Play would otherwise record a scale from mid-pulse as the resting one.
    if (_playing) return;
    _playing = true;
    _phase = 0;
    _restScale = transform().localScale();
}

void PulsatingAnimation::Stop() {
    if (!_playing) return;
    _playing = false;
    transform().SetLocalScale(_restScale);
}

void PulsatingAnimation::Update() {
    if (!_playing || !(_period > 0)) return;
    _phase = std::fmod(_phase + platform::Time::deltaTime() / _period, 1.0f);
    // With amplitude 0.08, phase 0.25 gives 1.08 and 0.75 gives 0.92.
    const float k = 1.0f + _amplitude * std::sin(_phase * 6.2831853f);
    transform().SetLocalScale(_restScale * k);
}

}  // namespace core
