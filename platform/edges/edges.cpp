/*
 * Holds the single installed implementation of each device edge and hands out references to it.
 * The set is built on first use with recording versions, and a setter swaps one member while Reset
 * swaps all four. Replacing an implementation destroys the old one, so references taken earlier
 * must not be kept across a swap.
 */
#include "platform/edges/edges.hpp"

#include "platform/edges/recording_app_lifecycle.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/edges/recording_sounds.hpp"
#include "platform/edges/recording_url_opener.hpp"

namespace platform {
namespace {
// No pointer here is ever left null, which is why the getters can dereference without a check.
struct Installed {
    std::unique_ptr<Haptics> haptics = std::make_unique<RecordingHaptics>();
    std::unique_ptr<UrlOpener> urlOpener = std::make_unique<RecordingUrlOpener>();
    std::unique_ptr<AppLifecycle> app = std::make_unique<RecordingAppLifecycle>();
    std::unique_ptr<Sounds> sounds = std::make_unique<RecordingSounds>();
};
Installed& State() {
    static Installed s;
    return s;
}
}  // namespace

Haptics& Edges::haptics() { return *State().haptics; }
UrlOpener& Edges::urlOpener() { return *State().urlOpener; }
AppLifecycle& Edges::appLifecycle() { return *State().app; }
Sounds& Edges::sounds() { return *State().sounds; }

void Edges::SetHaptics(std::unique_ptr<Haptics> haptics) {
    State().haptics = haptics ? std::move(haptics) : std::make_unique<RecordingHaptics>();
}

void Edges::SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    State().urlOpener = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

void Edges::SetAppLifecycle(std::unique_ptr<AppLifecycle> app) {
    // Focus and pause handlers are subscribed to the object itself, so they go with the old one
    // and must subscribe again.
    State().app = app ? std::move(app) : std::make_unique<RecordingAppLifecycle>();
}

void Edges::SetSounds(std::unique_ptr<Sounds> sounds) {
    State().sounds = sounds ? std::move(sounds) : std::make_unique<RecordingSounds>();
}

void Edges::Reset() { State() = Installed{}; }

// The cast gives null when another kind is installed. Callers don't own the result, which lasts
// until the next swap or Reset.
RecordingHaptics* Edges::recordingHaptics() { return dynamic_cast<RecordingHaptics*>(State().haptics.get()); }
RecordingUrlOpener* Edges::recordingUrlOpener() { return dynamic_cast<RecordingUrlOpener*>(State().urlOpener.get()); }
RecordingSounds* Edges::recordingSounds() { return dynamic_cast<RecordingSounds*>(State().sounds.get()); }
RecordingAppLifecycle* Edges::recordingAppLifecycle() {
    return dynamic_cast<RecordingAppLifecycle*>(State().app.get());
}

}  // namespace platform
