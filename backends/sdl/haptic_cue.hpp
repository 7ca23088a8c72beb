#pragma once
#include "backends/sdl/frame_buffer.hpp"
#include "platform/edges/haptics.hpp"

namespace platform {

// What stands in for a vibration on a desktop: the edges of the screen glow for a moment,
// stronger for heavier impacts, tinted for success, warning and failure. It fades per drawn
// frame, not by the clock, so that the same frames always look the same.
class HapticCue {
public:
    static constexpr int PRESET_FRAMES = 10;

    void Trigger(HapticPreset preset);
    void TriggerConstant(float intensity, float seconds);
    // Draws the glow of this frame and moves it one frame on.
    void DrawAndAdvance(FrameBuffer& target);
    bool active() const { return _framesLeft > 0; }

private:
    Color _color = Color::White();
    float _strength = 0;
    int _frames = 0;
    int _framesLeft = 0;
};

// Vibration on the desktop: a debug log line and the glow of a HapticCue.
class SdlHaptics final : public Haptics {
public:
    explicit SdlHaptics(HapticCue& cue) : _cue(cue) {}

protected:
    void OnPreset(HapticPreset preset) override;
    void OnConstant(float intensity, float seconds) override;

private:
    HapticCue& _cue;
};

}  // namespace platform
