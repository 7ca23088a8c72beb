/*
 * Turns haptic requests into a glow at the screen edges. `SdlHaptics` logs each request and passes
 * it to the shared `HapticCue`, which keeps just one colour, strength and countdown, so a new cue
 * replaces the old one. `DrawAndAdvance` then has to be called once per drawn frame, as nothing
 * else moves the countdown.
 */
#include "backends/sdl/haptic_cue.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/sdl/painter_2d.hpp"
#include "platform/log/log.hpp"

namespace platform {
namespace {

constexpr float GLOW_THICKNESS = 0.045f;  // of the shorter side of the target
constexpr Color IMPACT{1.0f, 1.0f, 1.0f, 1};
constexpr Color SUCCESS{0.25f, 0.85f, 0.35f, 1};
constexpr Color WARNING{1.0f, 0.65f, 0.10f, 1};
constexpr Color FAILURE{0.95f, 0.20f, 0.20f, 1};

}  // namespace

void HapticCue::Trigger(HapticPreset preset) {
    float strength = 0.5f;
    Color color = IMPACT;
    switch (preset) {
        case HapticPreset::Light: strength = 0.35f; break;
        case HapticPreset::Medium: strength = 0.55f; break;
        case HapticPreset::Heavy: strength = 0.85f; break;
        case HapticPreset::Rigid: strength = 0.65f; break;
        case HapticPreset::Soft: strength = 0.3f; break;
        case HapticPreset::Selection: strength = 0.25f; break;
        case HapticPreset::Success: color = SUCCESS; strength = 0.7f; break;
        case HapticPreset::Warning: color = WARNING; strength = 0.7f; break;
        case HapticPreset::Failure: color = FAILURE; strength = 0.8f; break;
        // Leaves a glow already running as it is.
        case HapticPreset::None: return;
    }
    // A weaker impact during a stronger one does not cut it short.
    if (active() && _strength * static_cast<float>(_framesLeft) / static_cast<float>(_frames) > strength) return;
    _color = color;
    _strength = strength;
    _frames = _framesLeft = PRESET_FRAMES;
}

void HapticCue::TriggerConstant(float intensity, float seconds) {
    _color = IMPACT;
    _strength = std::clamp(intensity, 0.0f, 1.0f) * 0.8f;
    // Counts 60 frames to the second, so 0.25 s gives 15 frames; the limits are 1 frame and 600.
    // Unlike a preset, this replaces even a stronger cue.
    _frames = _framesLeft = std::clamp(static_cast<int>(std::lround(seconds * 60.0f)), 1, 600);
}

void HapticCue::DrawAndAdvance(FrameBuffer& target) {
    if (_framesLeft <= 0) return;
    // Runs from 1 on the first frame down to 1 / `_frames` on the last.
    const float fade = static_cast<float>(_framesLeft) / static_cast<float>(_frames);
    const float thickness = GLOW_THICKNESS * static_cast<float>(std::min(target.width(), target.height()));
    Painter2D(target).EdgeGlow(thickness, PackColor(_color), ToByte(_strength * fade));
    --_framesLeft;
}

void SdlHaptics::OnPreset(HapticPreset preset) {
    Log::Debug("haptic: " + std::string(HapticPresetName(preset)));
    _cue.Trigger(preset);
}

void SdlHaptics::OnConstant(float intensity, float seconds) {
    Log::Debug("haptic: constant " + std::to_string(intensity) + " for " + std::to_string(seconds) + " s");
    _cue.TriggerConstant(intensity, seconds);
}

}  // namespace platform
