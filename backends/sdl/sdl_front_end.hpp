#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/haptic_cue.hpp"
#include "backends/sdl/sdl_audio_device.hpp"
#include "backends/sdl/sdl_library.hpp"
#include "backends/sdl/sdl_touch_source.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "backends/sdl/software_renderer.hpp"
#include "platform/object/world.hpp"

union SDL_Event;

namespace platform {

// The desktop front end: a window showing the game drawn by the software renderer, mouse
// and touch screen as fingers, vibration as a glow at the screen's edges, sounds through
// SDL's audio, links opened by the system's opener, and frames paced to the world's target
// rate with real frame time.
class SdlFrontEnd {
public:
    struct Options {
        std::string title = "bankgame";
        int width = SdlWindow::DEFAULT_WIDTH;
        int height = SdlWindow::DEFAULT_HEIGHT;
        bool pace = true;   // wait for each frame's turn (tests turn it off)
        bool sound = true;  // open the audio output (without one the game plays silent)
    };

    explicit SdlFrontEnd(const Options& options);
    SdlFrontEnd() : SdlFrontEnd(Options{}) {}
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    bool ok() const { return _library.ok() && _window && _window->ok(); }
    std::string error() const;

    // From now on the world's touches come from the window, and vibration and links go to
    // the desktop. Detach hands the touches back to whatever source was there before.
    void Attach(World& world);
    void Detach(World& world);

    // Handles the window's pending events; false once it has been asked to close.
    bool HandleEvents();
    // Waits until the next frame is due; the real seconds since the previous frame (at most
    // MAX_FRAME_SECONDS, so a stalled window does not make the game leap).
    double WaitForFrame();
    // Draws the world and shows it.
    void Present(const World& world);

    // Called with true when the window is minimised and false when it comes back.
    std::function<void(bool)> onBackground;

    static constexpr double MAX_FRAME_SECONDS = 0.1;

    SoftwareRenderer& renderer() { return _renderer; }
    const FrameBuffer& frame() const { return _frame; }
    SdlTouchSource& touches() { return _touches; }
    HapticCue& hapticCue() { return _cue; }
    SdlWindow& window() { return *_window; }
    // Null when the game plays without sound.
    SdlAudioDevice* audio() { return _audio && _audio->ok() ? _audio.get() : nullptr; }

private:
    void OnWindowEvent(const SDL_Event& e);

    SdlLibrary _library;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<SdlAudioDevice> _audio;
    SoftwareRenderer _renderer;
    FrameBuffer _frame;
    SdlTouchSource _touches;
    HapticCue _cue;
    TouchSource* _previousSource = nullptr;
    bool _pace;
    bool _minimized = false;
    int _targetFps = 60;
    std::uint64_t _lastFrame = 0;
    std::uint64_t _nextFrame = 0;
};

}  // namespace platform
