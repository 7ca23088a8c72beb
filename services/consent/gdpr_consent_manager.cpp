/*
 * One routine, started by the Instance alone, waits for the user id and then starts the consent
 * flow. The flow's end comes back through OnFlowFinished, which asks for "Main", fills in the
 * ConsentInfo and starts the delayed event. Failures on the way are logged and turned into a
 * result without consent, so each path still leads to the game.
 */
#include "services/consent/gdpr_consent_manager.hpp"

#include <exception>

#include "core/flow/main_scene.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"
#include "services/consent/connect_problem_panel.hpp"
#include "services/consent/local_application_identity.hpp"
#include "services/consent/local_consent_flow.hpp"

namespace services {

void GDPRConsentManager::Awake() {
    // A later manager finds the slot taken, and Start then leaves it idle.
    if (!_instance) _instance = this;
    gameObject().world().DontDestroyOnLoad(gameObject());
}

void GDPRConsentManager::Start() {
    if (_instance.Get() != this) return;
    StartRoutine(CheckForGDPRConsent());
}

void GDPRConsentManager::OnDestroy() {
    // Only the holder empties the slot, so destroying another manager does not lose the Instance.
    if (_instance.Get() == this) _instance = {};
}

ApplicationIdentity& GDPRConsentManager::identity() {
    if (!_identity) _identity = &LocalApplicationIdentity::Of(gameObject().world());
    return *_identity;
}

UserConsentManager& GDPRConsentManager::consentManager() {
    // Looked up on first use, so a manager set earlier by SetConsentManager is kept.
    if (!_consent) _consent = &LocalConsentFlow::Of(gameObject().world());
    return *_consent;
}

bool GDPRConsentManager::IsGDPRWindowPresent() const {
    // The flag covers the launch check up to the flow's end; the second test covers dialogs shown
    // later, such as from the settings tab.
    return _isGDPRWindowPresent || (_consent && _consent->IsDialogShown());
}

platform::Routine GDPRConsentManager::CheckForGDPRConsent() {
    _isGDPRWindowPresent = true;
    _identityAnswered = false;
    try {
        // The answer comes on a later frame, when this manager may be gone, so the callback holds
        // a Ref and checks it.
        platform::Ref<GDPRConsentManager> self = this;
        identity().RequestAsync([self](const OperationResult<std::string>& result) {
            GDPRConsentManager* me = self.Get();
            if (!me) return;
            me->_identityResult = result;
            me->_identityAnswered = true;
        });
    } catch (const std::exception& e) {
        // A throw becomes a failed answer; without the flag below, the wait would never end.
        _identityResult = OperationResult<std::string>{false, e.what(), {}};
        _identityAnswered = true;
    }
    co_await platform::Wait::Until([this] { return _identityAnswered; });
    if (_identityResult.IsSuccess) {
        _userId = _identityResult.Result;
        platform::Log::Info("Application Id : " + _userId);
    } else {
        platform::Log::Error("Can't get application Id : " + _identityResult.Message);
        // A missing user id does not stop the launch: the panel shows the problem, _userId stays
        // empty and the consent flow still runs.
        if (auto* panel = gameObject().world().FindObjectOfType<ConnectProblemPanel>()) panel->Close(true);
    }

    // A flow that throws must not keep the player on this scene: the game starts without
    // consent instead.
    try {
        platform::Ref<GDPRConsentManager> self = this;
        consentManager().StartFlow([self] {
            if (GDPRConsentManager* me = self.Get()) me->OnFlowFinished(false);
        });
        // Says that StartFlow returned without throwing; the answer itself is read in
        // OnFlowFinished.
        _isConsentVerified = true;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("the consent flow failed: ") + e.what() + "; starting without consent");
        OnFlowFinished(true);
    }
}

void GDPRConsentManager::OnFlowFinished(bool failed) {
    // Also covers a flow that reports its end and then throws, which would otherwise load the
    // scene and raise the event twice.
    if (_flowFinished) {
        platform::Log::Warning("the consent flow reported its end twice: ignored");
        return;
    }
    _flowFinished = true;
    gameObject().world().scenes().LoadScene(core::MAIN_SCENE);
    bool consent = false;
    if (!failed) {
        try {
            consent = consentManager().GdprConsent();
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("the consent answer cannot be read: ") + e.what() +
                                 "; starting without consent");
            failed = true;
        }
    }
    // The single answer decides both consents. This also replaces the defaults, which are true, so
    // a failed flow ends with neither given.
    _gdprConsentInfo.analyticsConsentGiven = consent;
    _gdprConsentInfo.advertiseConsentGiven = consent;
    // Agreeing gives Applies and declining gives DoesNotApply, both verified; a failure gives
    // Unknown and not verified.
    _gdprConsentInfo.consentState =
        failed ? ConsentState::Unknown : (consent ? ConsentState::Applies : ConsentState::DoesNotApply);
    _gdprConsentInfo.consentVerified = !failed;
    // The routine outlasts the scene change because Awake keeps this object across loads.
    StartRoutine(RaiseConsentVerified());
    _isGDPRWindowPresent = false;
}

platform::Routine GDPRConsentManager::RaiseConsentVerified() {
    co_await platform::Wait::Seconds(CONSENT_EVENT_DELAY);
    // Listeners are counted after the wait, so those added during the 4 seconds are still told.
    if (OnGDPRConsentVerified.ListenerCount() > 0) OnGDPRConsentVerified.Raise(_gdprConsentInfo);
}

bool GDPRConsentManager::IsConsentSettingsButtonNeeded() const {
    // Before the flow's manager has been looked up, the stored answer decides: the button is
    // needed once there is one.
    return _consent ? _consent->NeedShowCmpButton() : LocalConsentFlow::StoredAnswer().has_value();
}

void GDPRConsentManager::ShowPrivacyDialog() { consentManager().OpenPrivacyDialog(true); }

void GDPRConsentManager::ShowConsentSettings() { consentManager().ShowCmpFromSettings(); }

}  // namespace services
