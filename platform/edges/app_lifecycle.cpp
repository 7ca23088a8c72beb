/*
 * Passes focus and pause changes on as events, storing the new state first so a handler that asks
 * sees it.
 */
#include "platform/edges/app_lifecycle.hpp"

namespace platform {

void AppLifecycle::NotifyFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) return;
    _hasFocus = hasFocus;
    focusChanged.Raise(hasFocus);
}

void AppLifecycle::NotifyPause(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    pauseChanged.Raise(paused);
}

}  // namespace platform
