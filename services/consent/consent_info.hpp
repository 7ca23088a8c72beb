#pragma once

namespace services {

enum class ConsentState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

// What the consent flow found out; handed to the services that start after it.
struct ConsentInfo {
    ConsentState consentState = ConsentState::Unknown;
    bool consentVerified = false;
    bool analyticsConsentGiven = true;
    bool advertiseConsentGiven = true;
};

}  // namespace services
