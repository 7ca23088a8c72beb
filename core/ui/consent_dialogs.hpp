#pragma once
#include "core/flow/service_hooks.hpp"

namespace core {

// The consent manager's dialogs as the settings tab opens them. The consent service
// implements it on its component; the main UI finds it in the world (FindService).
class ConsentDialogs {
public:
    virtual ~ConsentDialogs() = default;
    // Whether the player may need to change their consent settings (then the tab offers it).
    virtual bool IsConsentSettingsButtonNeeded() const = 0;
    virtual void ShowPrivacyDialog() = 0;
    virtual void ShowConsentSettings() = 0;
    // The consent dialogs may be on screen.
    virtual bool IsGDPRWindowPresent() const { return false; }
};

// Whether a consent dialog may be on screen now; scenes ignore gestures meant for it.
inline bool IsGDPRWindowPresent() {
    const ConsentDialogs* consent = FindService<ConsentDialogs>();
    return consent && consent->IsGDPRWindowPresent();
}

}  // namespace core
