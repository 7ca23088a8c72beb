#pragma once
#include <string>

#include "core/ui/consent_dialogs.hpp"
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/routine/routine.hpp"
#include "services/consent/application_identity.hpp"
#include "services/consent/consent_info.hpp"
#include "services/consent/user_consent_manager.hpp"

namespace services {

// Runs first, in the build's first scene: asks the identity package for the application
// user id, runs the consent flow, then loads "Main" and, CONSENT_EVENT_DELAY later, tells the
// services that start on consent. The first manager created is the Instance and survives
// every scene load. It also answers the settings tab's privacy and consent buttons.
class GDPRConsentManager final : public platform::Component, public core::ConsentDialogs {
public:
    static constexpr double CONSENT_EVENT_DELAY = 4.0;

    static GDPRConsentManager* Instance() { return _instance.Get(); }
    // Raised once per launch, CONSENT_EVENT_DELAY after "Main" has been loaded.
    inline static platform::Event<const ConsentInfo&> OnGDPRConsentVerified;

    ConsentInfo GetConsentInfo() const { return _gdprConsentInfo; }
    bool IsGDPRWindowPresent() const override;
    const std::string& UserId() const { return _userId; }
    bool isConsentVerified() const { return _isConsentVerified; }
    // The flow has ended (answered, or failed) and "Main" has been asked for.
    bool flowFinished() const { return _flowFinished; }

    // Stand-ins for tests; by default the world's local packages. Set before Start.
    void SetIdentity(ApplicationIdentity* identity) { _identity = identity; }
    void SetConsentManager(UserConsentManager* consent) { _consent = consent; }
    UserConsentManager& consentManager();

    // core::ConsentDialogs: the settings tab.
    bool IsConsentSettingsButtonNeeded() const override;
    void ShowPrivacyDialog() override;
    void ShowConsentSettings() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine CheckForGDPRConsent();
    void OnFlowFinished(bool failed);
    platform::Routine RaiseConsentVerified();
    ApplicationIdentity& identity();

    inline static platform::Ref<GDPRConsentManager> _instance;

    ConsentInfo _gdprConsentInfo;
    bool _isConsentVerified = false;
    bool _isGDPRWindowPresent = false;
    bool _flowFinished = false;
    bool _identityAnswered = false;
    OperationResult<std::string> _identityResult;
    std::string _userId;
    ApplicationIdentity* _identity = nullptr;
    UserConsentManager* _consent = nullptr;
};

}  // namespace services
