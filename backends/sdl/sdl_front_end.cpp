/*
 * Ties the SDL parts to a World: it routes window events into touches, back-key presses and
 * background notices, paces the loop, and puts the rendered picture on screen. Attach installs the
 * touch source and the haptic, link and sound edges, and Detach hands the touches back. A frame's
 * work is split over HandleEvents, WaitForFrame and Present, which share the letterbox and frame
 * size kept up to date by OnWindowEvent.
 */
#include "backends/sdl/sdl_front_end.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/edges/edges.hpp"
#include "platform/edges/system_url_opener.hpp"
#include "platform/input/back_key.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"

namespace platform {

SdlFrontEnd::SdlFrontEnd(const Options& options) : _library(SdlLibrary::Use::Window), _pace(options.pace) {
    if (!_library.ok()) return;
    // A touch screen's fingers arrive as finger events; the mouse copies would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction: a click must not also arrive as a finger, or it would press twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _window = std::make_unique<SdlWindow>(options.title, options.width, options.height);
    if (!_window->ok()) return;
    // The frame is sized in drawable pixels but touches are mapped in window units. On a display
    // with two pixels per unit, a 540 x 960 window gets a 1080 x 1920 frame.
    const Letterbox box = _window->drawableBox();
    _frame.Resize(box.width, box.height);
    _touches.SetLetterbox(_window->letterbox());
    if (options.sound) {
        _audio = std::make_unique<SdlAudioDevice>();
        // Failed audio is only logged; ok() and error() ignore it.
        if (!_audio->ok()) Log::Warning("the game plays without sound: " + _audio->error());
    }
}

SdlFrontEnd::~SdlFrontEnd() {
    // The sound edge must not outlive the mixer it feeds.
    if (_audio && _audio->ok()) Edges::SetSounds(nullptr);
}

std::string SdlFrontEnd::error() const {
    if (!_library.ok()) return _library.error();
    if (_window && !_window->ok()) return _window->error();
    return {};
}

void SdlFrontEnd::Attach(World& world) {
    InputSystem& input = world.System<InputSystem>();
    // Attaching twice must not record our own source as the previous one, or Detach would hand the
    // touches back to it.
    if (input.source() != &_touches) _previousSource = input.source();
    input.SetSource(&_touches);
    // Read only here, so a later change of the target needs another Attach. The lower bound also
    // keeps WaitForFrame from dividing by zero.
    _targetFps = std::clamp(world.time().targetFrameRate, 10, 240);
    Edges::SetHaptics(std::make_unique<SdlHaptics>(_cue));
    Edges::SetUrlOpener(std::make_unique<SystemUrlOpener>());
    if (SdlAudioDevice* audio = this->audio()) Edges::SetSounds(std::make_unique<SdlSounds>(*audio->mixer()));
}

void SdlFrontEnd::Detach(World& world) {
    // A source that someone else has set since Attach is left in place.
    if (InputSystem* input = world.FindSystem<InputSystem>(); input && input->source() == &_touches)
        input->SetSource(_previousSource);
    _previousSource = nullptr;
    // The glow must not outlive the window it draws into, nor the sounds the device.
    Edges::SetHaptics(nullptr);
    Edges::SetSounds(nullptr);
}

bool SdlFrontEnd::HandleEvents() {
    if (!ok()) return false;
    bool open = true;
    SDL_Event e;
    // The queue is drained even after a quit event, so events behind it are still handled.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        else if (e.type == SDL_WINDOWEVENT) OnWindowEvent(e);
        else if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                 (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            BackKey::Press();  // the phone's back key
        else {
            int w, h;
            _window->Size(w, h);
            _touches.HandleEvent(e, w, h);
        }
    }
    return open;
}

void SdlFrontEnd::OnWindowEvent(const SDL_Event& e) {
    if (e.window.windowID != _window->id()) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: {
            _window->OnResized();
            _touches.SetLetterbox(_window->letterbox());
            const Letterbox box = _window->drawableBox();
            // One resize can arrive as both events; the second finds the size unchanged and skips
            // the work.
            if (box.width != _frame.width() || box.height != _frame.height()) _frame.Resize(box.width, box.height);
            break;
        }
        // The release may go to another window, which would leave a finger held down.
        case SDL_WINDOWEVENT_FOCUS_LOST: _touches.CancelAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!_minimized && onBackground) onBackground(true);
            _minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // Only a return from minimised is reported, so the window's first showing calls
            // nothing.
            if (_minimized && onBackground) onBackground(false);
            _minimized = false;
            break;
        default: break;
    }
}

double SdlFrontEnd::WaitForFrame() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(_targetFps);
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (_lastFrame == 0) {
        // The first call does not wait and reports one period as its time.
        _lastFrame = now - period;
        _nextFrame = now;
    }
    // With a 16 ms period and a frame due at 100, waking at 101 sets the next to 116, so small
    // delays do not add up; waking at 120 sets it to 136.
    if (_pace) {
        // Asleep until the frame is due: the kernel wakes us within a fraction of a
        // millisecond, which a 16.7 ms beat does not notice; spinning for it cost a core.
        while (now < _nextFrame) {
            const std::uint64_t left = _nextFrame - now;
            // The wait is at most one period, so the product fits in 64 bits.
            std::this_thread::sleep_for(std::chrono::nanoseconds(left * 1'000'000'000ull / frequency));
            now = SDL_GetPerformanceCounter();
        }
        // A late frame starts the beat again rather than rushing to catch up.
        _nextFrame = now > _nextFrame + period ? now + period : _nextFrame + period;
    }
    const double dt = static_cast<double>(now - _lastFrame) / static_cast<double>(frequency);
    _lastFrame = now;
    // After a 250 ms stall the game sees 0.1 s; the rest is dropped, as _lastFrame already holds
    // the real time.
    return std::clamp(dt, 1e-4, MAX_FRAME_SECONDS);
}

void SdlFrontEnd::Present(const World& world) {
    if (!ok()) return;
    _renderer.Render(world, _frame);
    // Drawn after the world so the glow lies on top, and before the copy to the window.
    _cue.DrawAndAdvance(_frame);
    _window->Present(_frame);
}

}  // namespace platform
