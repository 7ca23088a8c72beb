#pragma once

namespace core {

// Settings read at start-up; the haptic one is toggled from the settings tab.
struct AppSettings {
    bool Haptic = false;
};

}  // namespace core
