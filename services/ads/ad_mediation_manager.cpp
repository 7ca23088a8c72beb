/*
 * Drives the ad SDK through its life and passes its events on to the callbacks, the hub and the
 * analytics service. Start hands over the user id, consent and key and initialises the SDK, whose
 * Initialized event triggers the first load. After that the loop feeds itself: a closed video or a
 * failed display asks for the next load, and a failed load schedules a retry. The subscriptions
 * live from OnEnable to OnDisable and move along when the SDK is swapped.
 */
#include "services/ads/ad_mediation_manager.hpp"

#include <algorithm>
#include <cmath>

#include "core/events/event_manager.hpp"
#include "platform/log/log.hpp"
#include "services/ads/local_ad_network.hpp"
#include "services/analytics/attribution_analytics.hpp"
#include "services/analytics/local_attribution_service.hpp"
#include "services/analytics/local_analytics_service.hpp"
#include "services/analytics/sdk_manager.hpp"
#include "services/consent/gdpr_consent_manager.hpp"

namespace services {

// The attempt is held between 1 and 6: 0 counts as 1 and gives 2 s, 3 gives 8 s, and 9 counts as 6
// and gives 64 s.
double AdMediationManager::RetryDelaySeconds(int attempt) {
    return std::pow(2.0, std::min(MAX_RETRY_EXPONENT, std::max(attempt, 1)));
}

void AdMediationManager::SingletonAwake() {
    gameObject().world().DontDestroyOnLoad(gameObject());
    _rewardedAdUnitId = _settings.rewardedAdUnitId;
}

void AdMediationManager::SetSettings(const AdSettings& settings) {
    _settings = settings;
    _rewardedAdUnitId = settings.rewardedAdUnitId;
}

// Chosen on first use, so an SDK installed earlier is kept. After SetSdk(nullptr) the next call
// falls back to the local network.
AdSdk& AdMediationManager::sdk() {
    if (!_sdk) _sdk = &LocalAdNetwork::Of(gameObject().world());
    return *_sdk;
}

void AdMediationManager::SetSdk(AdSdk* sdk) {
    // Existing subscriptions show that the component is enabled. They are dropped from the old SDK
    // and made again on the new one; if there were none, OnEnable makes them later.
    bool listening = _sdkSubscriptions.Size() > 0;
    _sdkSubscriptions.Clear();
    _sdk = sdk;
    if (listening) OnEnable();
}

void AdMediationManager::Start() {
    // Without a consent manager (a main scene started on its own) the player counts as
    // having consented, with no id.
    const GDPRConsentManager* consent = GDPRConsentManager::Instance();
    const std::string userId = consent ? consent->UserId() : std::string();
    const bool hasConsent = consent ? consent->GetConsentInfo().advertiseConsentGiven : true;
    AttributionAnalytics* attribution = AttributionAnalytics::Instance();
    // Attribution gets the id before it is initialised. An empty id is not passed on, neither here
    // nor to the SDK.
    if (attribution && !userId.empty())
        LocalAttributionService::Of(gameObject().world()).SetCustomerUserId(userId);
    if (attribution) attribution->Initialize();
    AdSdk& s = sdk();
    if (!userId.empty()) s.SetUserId(userId);
    // Consent is set before Initialize, and so before the first load, which waits for the
    // Initialized event.
    s.SetHasUserConsent(hasConsent);
    s.SetSdkKey(_settings.sdkKey);
    s.Initialize();
}

// Without an error code the event carries no error. The ad unit reported is the manager's current
// one, not the one named by the SDK's callback.
void AdMediationManager::ReportAdEvent(AdAction action, std::optional<int> errorCode) {
    std::optional<AdError> error;
    if (errorCode) error = AdErrorFromSdkCode(*errorCode);
    LocalAnalyticsService::Of(gameObject().world())
        .AdEvent(action, AdType::RewardedVideo, AD_NETWORK_NAME, _rewardedAdUnitId, error);
}

void AdMediationManager::OnEnable() {
    AdSdk& s = sdk();
    // Makes a repeated call replace the subscriptions; doubled ones would handle each SDK event
    // twice.
    _sdkSubscriptions.Clear();
    _sdkSubscriptions += s.Initialized.Add([this] { OnSdkInitialised(); });
    _sdkSubscriptions += s.RewardedAdLoaded.Add([this](const std::string& unit) { OnLoaded(unit); });
    _sdkSubscriptions += s.RewardedAdLoadFailed.Add([this](const std::string& unit, int e) { OnLoadFailed(unit, e); });
    _sdkSubscriptions += s.RewardedAdHidden.Add([this](const std::string& unit) { OnHidden(unit); });
    _sdkSubscriptions += s.RewardedAdReceivedReward.Add(
        [this](const std::string& unit, const AdReward& reward) { OnReward(unit, reward); });
    _sdkSubscriptions += s.RewardedAdFailedToDisplay.Add(
        [this](const std::string& unit, int e) { OnDisplayFailed(unit, e); });
    _sdkSubscriptions += s.RewardedAdDisplayed.Add([this](const std::string&) { ReportAdEvent(AdAction::Show); });
    _sdkSubscriptions += s.RewardedAdClicked.Add([this](const std::string&) { ReportAdEvent(AdAction::Clicked); });
}

void AdMediationManager::OnDisable() { _sdkSubscriptions.Clear(); }

void AdMediationManager::OnSdkInitialised() {
    _sdkInitialised = true;
    if (!GDPRConsentManager::Instance()) _consentInfoVerified = true;
    LoadRewardedAd();
}

bool AdMediationManager::IsRewardedAvailable() { return sdk().IsRewardedAdReady(_rewardedAdUnitId); }

AdMediationManager& AdMediationManager::ShowRewarded() {
    // When no video is ready nothing happens and no callback follows, so a caller that needs an
    // answer checks IsRewardedAvailable first, as AdController does.
    if (IsRewardedAvailable()) sdk().ShowRewardedAd(_rewardedAdUnitId);
    return *this;
}

// Returns the manager, like the two setters below, so that the calls can be chained up to
// ShowRewarded. A callback stays set after the video, until it is replaced.
AdMediationManager& AdMediationManager::OnRewardedAdDismissed(DismissedCallback callback) {
    _onDismissed = std::move(callback);
    return *this;
}

AdMediationManager& AdMediationManager::OnRewardedAdReceivedReward(RewardCallback callback) {
    _onReward = std::move(callback);
    return *this;
}

AdMediationManager& AdMediationManager::OnRewardedAdFailedToDisplay(FailedToDisplayCallback callback) {
    _onFailedToDisplay = std::move(callback);
    return *this;
}

void AdMediationManager::LoadRewardedAd() {
    sdk().LoadRewardedAd(_rewardedAdUnitId);
    // The load goes out either way; the Request event is reported only once analytics has been
    // initialised.
    const SDKManager* analytics = SDKManager::HasInstance() ? SDKManager::Instance() : nullptr;
    if (analytics && analytics->HasAnalyticsInitialized()) ReportAdEvent(AdAction::Request);
}

void AdMediationManager::OnLoaded(const std::string&) {
    // Ends the run of failures, so the next one waits 2 s again.
    _rewardedRetryAttempt = 0;
    ReportAdEvent(AdAction::Loaded);
}

void AdMediationManager::OnLoadFailed(const std::string& adUnitId, int error) {
    _rewardedRetryAttempt += 1;
    double delay = RetryDelaySeconds(_rewardedRetryAttempt);
    platform::Log::Info("rewarded video for " + adUnitId + " failed to load (error " + std::to_string(error) +
                        "); retrying in " + std::to_string(static_cast<int>(delay)) + " s");
    // Replaces a retry that is still waiting, so that two failures do not lead to two loads.
    StopRoutine(_retry);
    _retry = StartRoutine(RetryLoad(delay));
}

platform::Routine AdMediationManager::RetryLoad(double delay) {
    // Real seconds: game time may stand still while a skip video is pending.
    co_await platform::Wait::SecondsUnscaled(delay);
    // This retry is no longer pending, so a failure of the load below has nothing to stop and
    // starts a fresh wait.
    _retry = {};
    LoadRewardedAd();
}

void AdMediationManager::OnReward(const std::string& adUnitId, const AdReward& reward) {
    if (_onReward) _onReward(adUnitId, reward);
    ReportAdEvent(AdAction::RewardReceived);
}

void AdMediationManager::OnHidden(const std::string& adUnitId) {
    // The requester hears of the close before the replacement is asked for, as the video just
    // shown is used up.
    if (_onDismissed) _onDismissed(adUnitId);
    LoadRewardedAd();
}

void AdMediationManager::OnDisplayFailed(const std::string& adUnitId, int error) {
    // The callback runs first. With AdController's callback in place, RewardedDismissed(false) is
    // therefore raised before RewardedFailed.
    if (_onFailedToDisplay) _onFailedToDisplay(adUnitId, error);
    LoadRewardedAd();
    core::EventManager::Instance().RewardedFailed.Raise();
    ReportAdEvent(AdAction::FailedShow, error);
}

}  // namespace services
