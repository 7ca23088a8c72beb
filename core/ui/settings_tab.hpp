#pragma once
#include "platform/object/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace core {

// The settings tab: the haptic and sound toggles and the consent buttons. Both toggles look
// alike: ON in black on green, OFF in white on grey.
class SettingsTab {
public:
    static constexpr const char* HAPTIC_ON_TEXT = "ON";
    static constexpr const char* HAPTIC_OFF_TEXT = "OFF";
    static constexpr platform::Color HAPTIC_ON_TEXT_COLOR{0, 0, 0, 1};
    static constexpr platform::Color HAPTIC_OFF_TEXT_COLOR{1, 1, 1, 1};
    static constexpr platform::Color HAPTIC_ON_COLOR{0, 1, 0, 1};
    static constexpr platform::Color HAPTIC_OFF_COLOR{0.5f, 0.5f, 0.5f, 1};

    struct Elements {
        platform::Ref<platform::GameObject> tab;
        platform::Ref<platform::GameObject> rowPrivacy;
        platform::Ref<platform::GameObject> rowConsentSettings;
        platform::Ref<platform::Button> hapticButton;
        platform::Ref<platform::Text> hapticText;
        platform::Ref<platform::Button> soundButton;
        platform::Ref<platform::Text> soundText;
    };

    void Bind(Elements elements) { _e = elements; }

    void Open(bool consentSettingsNeeded, bool hapticOn, bool soundOn);
    void Close();
    bool isOpen() const;
    void ShowPrivacyRow();
    // What the toggle shows; its state is kept by the app's settings.
    void ShowHaptic(bool on);
    void ShowSound(bool on);

private:
    static void ShowToggle(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Text>& text, bool on);

    Elements _e;
};

}  // namespace core
