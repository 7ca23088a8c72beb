/*
 * Decides whether the player has to be asked for consent and keeps the answer in the preferences.
 * StartFlow tries a stored answer, then a scripted one, then the dialog if a person is there, and
 * finishes at once in all cases but the last. The settings entry points open the same dialog with
 * nothing to run afterwards. Each new answer goes through Store, and GdprConsent reads it back
 * from there.
 */
#include "services/consent/local_consent_flow.hpp"

#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "services/local_services.hpp"

namespace services {

using platform::PlayerPrefs;

std::optional<bool> LocalConsentFlow::StoredAnswer() {
    // Without this check the default 0 would make a player who was never asked look like one who
    // declined.
    if (!PlayerPrefs::HasKey(KEY_CONSENT_ANSWER)) return std::nullopt;
    return PlayerPrefs::GetInt(KEY_CONSENT_ANSWER, 0) == 1;
}

void LocalConsentFlow::Store(bool agreed) {
    PlayerPrefs::SetInt(KEY_CONSENT_ANSWER, agreed ? 1 : 0);
    PlayerPrefs::Save();
}

void LocalConsentFlow::StartFlow(std::function<void()> onFlowFinished) {
    // Tests that an answer exists, not that it is yes. A scripted answer is left unused here and
    // stays for a later flow.
    if (StoredAnswer()) {
        onFlowFinished();
        return;
    }
    platform::World& world = platform::World::Get();
    LocalServices& local = LocalServices::Of(world);
    if (std::optional<bool> scripted = local.backend().nextConsentAnswer) {
        // The backend can outlive this launch, so the answer is cleared to serve one flow only.
        local.backend().nextConsentAnswer.reset();
        Store(*scripted);
        platform::Log::Info(std::string("consent: answered ") + (*scripted ? "yes" : "no") + " as the driver said");
        onFlowFinished();
        return;
    }
    if (!local.interactiveConsent()) {
        // Nothing is stored, so GdprConsent falls back to _unaskedConsent and NeedShowCmpButton
        // stays false.
        onFlowFinished();
        return;
    }
    ShowDialog(ConsentDialogPage::TITLE_FIRST_LAUNCH, std::move(onFlowFinished));
}

bool LocalConsentFlow::GdprConsent() const { return StoredAnswer().value_or(_unaskedConsent); }

bool LocalConsentFlow::NeedShowCmpButton() const { return StoredAnswer().has_value(); }

void LocalConsentFlow::OpenPrivacyDialog(bool) { ShowDialog(ConsentDialogPage::TITLE_PRIVACY, nullptr); }

void LocalConsentFlow::ShowCmpFromSettings() { ShowDialog(ConsentDialogPage::TITLE_SETTINGS, nullptr); }

void LocalConsentFlow::ShowDialog(const char* title, std::function<void()> then) {
    _page.Show(platform::World::Get(), title, [then = std::move(then)](bool agreed) {
        // Stored before the continuation runs, so that GdprConsent already gives the new answer
        // there.
        Store(agreed);
        if (then) then();
    });
}

}  // namespace services
