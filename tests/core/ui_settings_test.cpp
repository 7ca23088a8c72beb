/*
 * Exercises the settings tab: the haptic and sound toggles, the back key and the consent buttons.
 * Toggle tests use BuildWithApp, which adds the app controller, and then follow one press through
 * the label, the stored preference and the recorded haptics or sounds. The other tests use the
 * fixture's plain Build. OpenSettings has to come after either of them, since it begins a day and
 * taps a button on that day's page.
 */
#include <string>

#include "tests/core/ui_fixture.hpp"
#include "core/flow/app_controller.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/ui/consent_dialogs.hpp"
#include "platform/input/back_key.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/edges/recording_sounds.hpp"

namespace uitest {
namespace {

struct SettingsTest : UiTest {
    // The app controller reads the settings once it has waited for the configuration.
    void BuildWithApp() {
        // Assembles the world by hand in place of Build. Touch input is connected first and the
        // app controller is added last, once the data, input and interface objects exist.
        world = std::make_unique<platform::World>();
        world->System<platform::InputSystem>().SetSource(&touches);
        world->System<platform::UiEventSystem>();
        // Created ahead of the components below, so events they raise while starting up are
        // recorded too.
        recorder = std::make_unique<core::EventRecorder>(core::EventManager::Instance());
        world->CreateObject("DataController").AddComponent<core::DataController>();
        world->CreateObject("InputController").AddComponent<core::InputController>();
        ui = &core::BuildMainUi(*world);
        world->CreateObject("AppController").AddComponent<core::AppController>();
        // Long enough to outlast the wait for the configuration; the assertion reports it if the
        // controller is still not ready.
        StepSeconds(5.5);
        ASSERT_TRUE(core::AppController::Instance()->Initialized());
    }
    void OpenSettings() {
        BeginDay();
        Step(2);
        TapButton("buttonSettings");
    }
    // Sends one light impact and tells whether it reached the recorder. Clearing first keeps
    // impacts from earlier button presses out of the answer, but it also erases those records for
    // the caller.
    bool HapticsPlay() {
        platform::Edges::recordingHaptics()->Clear();
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Light);
        return !platform::Edges::recordingHaptics()->records().empty();
    }
};

TEST_F(SettingsTest, OnAFreshInstallTheToggleShowsWhatPlays) {
    StorePlayer({2, 1, 0});
    // Removing the key after the player is stored leaves no saved choice, so the value that shows
    // must be the default.
    platform::PlayerPrefs::DeleteKey(core::prefs::KEY_HAPTIC_ENABLED);
    BuildWithApp();
    OpenSettings();
    EXPECT_TRUE(ui->isSettingsOpen());
    EXPECT_TRUE(core::AppController::Instance()->Settings().Haptic);
    EXPECT_EQ(TextOf("textSettingsHaptic"), "ON");
    EXPECT_EQ(ui->elements().textSettingsHaptic->color(), platform::Color::Black());
    EXPECT_EQ(ui->elements().buttonSettingsHaptic->gameObject().GetComponent<platform::Image>()->color(),
              platform::Color::Green());
    EXPECT_TRUE(HapticsPlay());

    // One press: off everywhere, stored, and nothing plays.
    TapButton("buttonSettingsHaptic");
    EXPECT_EQ(Count("HapticButtonPressed"), 1u);
    EXPECT_EQ(TextOf("textSettingsHaptic"), "OFF");
    EXPECT_EQ(ui->elements().textSettingsHaptic->color(), platform::Color::White());
    EXPECT_FALSE(core::AppController::Instance()->Settings().Haptic);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::prefs::KEY_HAPTIC_ENABLED, -1), 0);
    EXPECT_FALSE(HapticsPlay());

    // Closing and opening again shows the stored state.
    TapButton("buttonSettingsClose");
    EXPECT_FALSE(ui->isSettingsOpen());
    TapButton("buttonSettings");
    EXPECT_EQ(TextOf("textSettingsHaptic"), "OFF");
    TapButton("buttonSettingsHaptic");
    EXPECT_EQ(TextOf("textSettingsHaptic"), "ON");
    EXPECT_TRUE(HapticsPlay());
}

TEST_F(SettingsTest, TheSoundToggleIsStoredApartFromHapticsAndSilencesEverySound) {
    StorePlayer({2, 1, 0});
    platform::PlayerPrefs::DeleteKey(core::prefs::KEY_SOUND_ENABLED);
    BuildWithApp();
    // Added before the tab is opened, so the tap on the settings button is already heard and gives
    // the single click counted below.
    world->CreateObject("SoundManager").AddComponent<core::SoundManager>();
    OpenSettings();
    platform::RecordingSounds& sounds = *platform::Edges::recordingSounds();
    EXPECT_EQ(TextOf("textSettingsSound"), "ON") << "on when never stored";
    EXPECT_EQ(sounds.count(platform::SoundCue::Click), 1) << "the settings button's click";

    sounds.Clear();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    // Heavy makes one sound and None adds nothing, so the total stays at 1.
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::None);
    EXPECT_EQ(sounds.count(platform::SoundCue::Heavy), 1);
    EXPECT_EQ(sounds.total(), 1) << "None is silent";

    TapButton("buttonSettingsSound");
    EXPECT_EQ(TextOf("textSettingsSound"), "OFF");
    EXPECT_EQ(ui->elements().textSettingsSound->color(), platform::Color::White());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::prefs::KEY_SOUND_ENABLED, -1), 0);
    EXPECT_EQ(TextOf("textSettingsHaptic"), "ON") << "the haptic setting is its own";
    // Cleared after the press that turned sound off. What follows is an impact, a direct cue and
    // two button taps, and together they must leave the total at 0.
    sounds.Clear();
    EXPECT_TRUE(HapticsPlay()) << "impacts are still felt";
    core::SoundManager::Play(platform::SoundCue::Stamp);
    TapButton("buttonSettingsClose");
    TapButton("buttonSettings");
    EXPECT_EQ(TextOf("textSettingsSound"), "OFF");
    EXPECT_EQ(sounds.total(), 0) << "no impact, cue or click is heard";

    // Nothing has been heard since the last clear, so the one click counted below comes from this
    // press: the setting is already on when its click is played.
    TapButton("buttonSettingsSound");
    EXPECT_EQ(TextOf("textSettingsSound"), "ON");
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::prefs::KEY_SOUND_ENABLED, -1), 1);
    EXPECT_EQ(sounds.count(platform::SoundCue::Click), 1) << "turning sound on is heard";
}

TEST_F(SettingsTest, TheBackKeyOpensTheSettingsTabOverAPageAndClosesIt) {
    StorePlayer({2, 1, 0});
    Build();
    // Press returns whether the key was put to use: false here, then true both for opening the tab
    // and for closing it.
    EXPECT_FALSE(platform::BackKey::Press()) << "no page yet: nothing to open it over";
    BeginDay();
    Step(2);
    EXPECT_TRUE(platform::BackKey::Press());
    EXPECT_TRUE(ui->isSettingsOpen());
    EXPECT_EQ(TextOf("textSettingsHaptic"), "ON");
    EXPECT_TRUE(platform::BackKey::Press());
    EXPECT_FALSE(ui->isSettingsOpen());
}

// A consent manager that asks for its settings button and records what was opened.
class FakeConsent final : public platform::Component, public core::ConsentDialogs {
public:
    // Can be changed during a test; the new value shows once the tab is opened again.
    bool needed = true;
    // Counters rather than flags, so a dialog opened twice by one press would show as 2.
    int privacy = 0, settings = 0;
    bool IsConsentSettingsButtonNeeded() const override { return needed; }
    void ShowPrivacyDialog() override { ++privacy; }
    void ShowConsentSettings() override { ++settings; }
};

TEST_F(SettingsTest, ConsentButtonsReachTheConsentManager) {
    StorePlayer({2, 1, 0});
    Build();
    // Added after the interface is built, so the interface has to find it later than its own
    // construction.
    FakeConsent& consent = world->CreateObject("consent").AddComponent<FakeConsent>();
    OpenSettings();
    // Stops the test here if the button is missing, before anything tries to tap it.
    ASSERT_TRUE(HasButton("buttonSettingsCMP"));
    TapButton("buttonSettingsGDPR");
    TapButton("buttonSettingsCMP");
    EXPECT_EQ(consent.privacy, 1);
    EXPECT_EQ(consent.settings, 1);

    // Changed while the tab is open, hence the close and reopen. The privacy button stays either
    // way; the flag governs just the other one.
    consent.needed = false;
    TapButton("buttonSettingsClose");
    TapButton("buttonSettings");
    EXPECT_TRUE(HasButton("buttonSettingsGDPR"));
    EXPECT_FALSE(HasButton("buttonSettingsCMP"));
}

TEST_F(SettingsTest, WithoutAConsentManagerThePrivacyButtonOnlyLogs) {
    StorePlayer({2, 1, 0});
    Build();
    OpenSettings();
    // With no manager to ask, this button stays hidden, while the privacy button is still offered
    // and its press leaves a log line.
    EXPECT_FALSE(HasButton("buttonSettingsCMP"));
    TapButton("buttonSettingsGDPR");
    EXPECT_TRUE(platform::Log::Contains("no consent manager"));
}

}  // namespace
}  // namespace uitest
