#include "core/ui/settings_tab.hpp"

#include "platform/ui/image.hpp"

namespace core {

void SettingsTab::Open(bool consentSettingsNeeded, bool hapticOn) {
    if (platform::GameObject* row = _e.rowConsentSettings.Get()) row->SetActive(consentSettingsNeeded);
    if (platform::GameObject* tab = _e.tab.Get()) tab->SetActive(true);
    ShowHaptic(hapticOn);
}

void SettingsTab::Close() {
    if (platform::GameObject* tab = _e.tab.Get()) tab->SetActive(false);
}

bool SettingsTab::isOpen() const {
    const platform::GameObject* tab = _e.tab.Get();
    return tab && tab->activeInHierarchy();
}

void SettingsTab::ShowPrivacyRow() {
    if (platform::GameObject* row = _e.rowPrivacy.Get()) row->SetActive(true);
}

void SettingsTab::ShowHaptic(bool on) {
    if (platform::Text* text = _e.hapticText.Get()) {
        text->SetText(on ? HAPTIC_ON_TEXT : HAPTIC_OFF_TEXT);
        text->SetColor(on ? HAPTIC_ON_TEXT_COLOR : HAPTIC_OFF_TEXT_COLOR);
    }
    if (platform::Button* button = _e.hapticButton.Get())
        if (platform::Image* image = button->gameObject().GetComponent<platform::Image>())
            image->SetColor(on ? HAPTIC_ON_COLOR : HAPTIC_OFF_COLOR);
}

}  // namespace core
