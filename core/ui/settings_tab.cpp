/*
 * Shows and hides the settings tab and paints its two toggles. It holds no setting itself: callers
 * pass the state in, and each element is skipped when its reference is empty.
 */
#include "core/ui/settings_tab.hpp"

#include "platform/ui/image.hpp"

namespace core {

void SettingsTab::Open(bool consentSettingsNeeded, bool hapticOn, bool soundOn) {
    if (platform::GameObject* row = _e.rowConsentSettings.Get()) row->SetActive(consentSettingsNeeded);
    if (platform::GameObject* tab = _e.tab.Get()) tab->SetActive(true);
    ShowHaptic(hapticOn);
    ShowSound(soundOn);
}

void SettingsTab::Close() {
    if (platform::GameObject* tab = _e.tab.Get()) tab->SetActive(false);
}

bool SettingsTab::isOpen() const {
    const platform::GameObject* tab = _e.tab.Get();
    // Asks for activity in the whole hierarchy, so a tab under a hidden parent counts as closed.
    return tab && tab->activeInHierarchy();
}

void SettingsTab::ShowPrivacyRow() {
    if (platform::GameObject* row = _e.rowPrivacy.Get()) row->SetActive(true);
}

void SettingsTab::ShowHaptic(bool on) { ShowToggle(_e.hapticButton, _e.hapticText, on); }

void SettingsTab::ShowSound(bool on) { ShowToggle(_e.soundButton, _e.soundText, on); }

void SettingsTab::ShowToggle(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Text>& text,
                             bool on) {
    if (platform::Text* t = text.Get()) {
        t->SetText(on ? HAPTIC_ON_TEXT : HAPTIC_OFF_TEXT);
        t->SetColor(on ? HAPTIC_ON_TEXT_COLOR : HAPTIC_OFF_TEXT_COLOR);
    }
    // The colour belongs to the Image on the button's own object; a button without one keeps its
    // look, while the text still changes.
    if (platform::Button* b = button.Get())
        if (platform::Image* image = b->gameObject().GetComponent<platform::Image>())
            image->SetColor(on ? HAPTIC_ON_COLOR : HAPTIC_OFF_COLOR);
}

}  // namespace core
