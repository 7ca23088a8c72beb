/*
 * Stands in for the application with plain stored values: the game's requests are kept for
 * reading, and the version and debug flag are whatever was last set.
 */
#pragma once
#include <string>

#include "platform/edges/app_lifecycle.hpp"

namespace platform {

// Remembers the game's requests; the driver decides what a quit means.
class RecordingAppLifecycle final : public AppLifecycle {
public:
    static constexpr const char* DEFAULT_VERSION = "1.49";

    // Only counts, so it returns and the caller keeps running. The count grows until
    // ClearQuitRequests.
    void Quit() override { ++_quitRequests; }
    int quitRequests() const { return _quitRequests; }
    void ClearQuitRequests() { _quitRequests = 0; }

    void SetKeepScreenAwake(bool awake) override { _keepAwake = awake; }
    bool keepScreenAwake() const override { return _keepAwake; }

    std::string version() const override { return _version; }
    void SetVersion(std::string version) { _version = std::move(version); }
    bool isDebugBuild() const override { return _debug; }
    void SetDebugBuild(bool debug) { _debug = debug; }

private:
    int _quitRequests = 0;
    bool _keepAwake = false;
    bool _debug = false;
    // Reported until SetVersion replaces it.
    std::string _version = DEFAULT_VERSION;
};

}  // namespace platform
