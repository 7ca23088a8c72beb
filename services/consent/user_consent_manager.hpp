#pragma once
#include <functional>

namespace services {

// The publisher's consent package as the game uses it.
class UserConsentManager {
public:
    virtual ~UserConsentManager() = default;
    // Runs the dialogs that apply to this player; calls `onFlowFinished` exactly once when
    // they are done (at once when nothing has to be asked).
    virtual void StartFlow(std::function<void()> onFlowFinished) = 0;
    // The player's answer: true when they consented.
    virtual bool GdprConsent() const = 0;
    // The settings tab's privacy button (`fromSettings` true).
    virtual void OpenPrivacyDialog(bool fromSettings) = 0;
    // The settings tab's consent-settings button.
    virtual void ShowCmpFromSettings() = 0;
    virtual bool NeedShowCmpButton() const = 0;
    // A dialog of the package is on screen.
    virtual bool IsDialogShown() const = 0;
};

}  // namespace services
