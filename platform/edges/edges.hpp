#pragma once
#include <memory>

#include "platform/edges/app_lifecycle.hpp"
#include "platform/edges/haptics.hpp"
#include "platform/edges/url_opener.hpp"

namespace platform {

class RecordingAppLifecycle;
class RecordingHaptics;
class RecordingUrlOpener;

// Where the game reaches the device: one implementation of each edge at a time, recording
// ones until a front end installs others. Install before the game subscribes to anything.
class Edges {
public:
    static Haptics& haptics();
    static UrlOpener& urlOpener();
    static AppLifecycle& appLifecycle();

    // Null puts a fresh recording implementation back.
    static void SetHaptics(std::unique_ptr<Haptics> haptics);
    static void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    static void SetAppLifecycle(std::unique_ptr<AppLifecycle> app);
    // Fresh recording implementations everywhere.
    static void Reset();

    // The installed implementation when it is a recording one, else null.
    static RecordingHaptics* recordingHaptics();
    static RecordingUrlOpener* recordingUrlOpener();
    static RecordingAppLifecycle* recordingAppLifecycle();
};

}  // namespace platform
