#pragma once
#include <string>

#include "platform/event/event.hpp"

namespace platform {

// The application around the game: focus and pause notices from the front end, and the
// few requests the game makes of it.
class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;

    // Raised on a change only: true when the app gains focus / goes to the background.
    Event<bool> focusChanged;
    Event<bool> pauseChanged;

    // Called by the front end (the driver's "background", a window losing focus).
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    bool hasFocus() const { return _hasFocus; }
    bool paused() const { return _paused; }

    virtual void Quit() = 0;
    virtual void SetKeepScreenAwake(bool awake) = 0;
    virtual bool keepScreenAwake() const = 0;
    virtual std::string version() const = 0;
    virtual bool isDebugBuild() const = 0;

private:
    bool _hasFocus = true;
    bool _paused = false;
};

}  // namespace platform
