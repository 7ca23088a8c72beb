#pragma once
#include <memory>

#include "platform/edges/app_lifecycle.hpp"
#include "platform/edges/haptics.hpp"
#include "platform/edges/sounds.hpp"
#include "platform/edges/url_opener.hpp"

namespace platform {

class RecordingAppLifecycle;
class RecordingHaptics;
class RecordingSounds;
class RecordingUrlOpener;

// Where the game reaches the device: one implementation of each edge at a time, recording
// ones until a front end installs others (headless runs are silent: their sounds are counted). Install before the game subscribes to anything.
class Edges {
public:
    static Haptics& haptics();
    static UrlOpener& urlOpener();
    static AppLifecycle& appLifecycle();
    static Sounds& sounds();

    // Null puts a fresh recording implementation back.
    static void SetHaptics(std::unique_ptr<Haptics> haptics);
    static void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    static void SetAppLifecycle(std::unique_ptr<AppLifecycle> app);
    static void SetSounds(std::unique_ptr<Sounds> sounds);
    // Fresh recording implementations everywhere.
    static void Reset();

    // The installed implementation when it is a recording one, else null.
    static RecordingHaptics* recordingHaptics();
    static RecordingUrlOpener* recordingUrlOpener();
    static RecordingAppLifecycle* recordingAppLifecycle();
    static RecordingSounds* recordingSounds();
};

}  // namespace platform
