#pragma once
#include <functional>
#include <optional>

#include "platform/object/world.hpp"
#include "services/consent/consent_dialog_page.hpp"
#include "services/consent/user_consent_manager.hpp"

namespace services {

// The consent package, local. The player's answer is stored and never asked again; until
// there is one, the flow asks with our dialog page when a person is there (the window), and
// otherwise (headless) answers as the driver said, or, told nothing, asks nothing and counts
// as consent the way a region without a consent law does, storing nothing.
class LocalConsentFlow final : public platform::WorldSystem, public UserConsentManager {
public:
    // 1 agreed, 0 declined; absent: never asked.
    static constexpr const char* KEY_CONSENT_ANSWER = "UserConsentAnswer";

    static LocalConsentFlow& Of(platform::World& world) { return world.System<LocalConsentFlow>(); }

    void StartFlow(std::function<void()> onFlowFinished) override;
    bool GdprConsent() const override;
    void OpenPrivacyDialog(bool fromSettings) override;
    void ShowCmpFromSettings() override;
    // Once the player has answered, the settings tab lets them change it.
    bool NeedShowCmpButton() const override;
    bool IsDialogShown() const override { return _page.isOpen(); }

    static std::optional<bool> StoredAnswer();

private:
    void ShowDialog(const char* title, std::function<void()> then);
    static void Store(bool agreed);

    ConsentDialogPage _page;
    // The answer in force when none is stored (headless, nobody asked).
    bool _unaskedConsent = true;
};

}  // namespace services
