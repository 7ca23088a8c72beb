#pragma once
#include <string>

#include "minigames/puzzle/letitrain/color_gradient.hpp"
#include "minigames/puzzle/letitrain/throw_source.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace platform

namespace core {
class MovingBubbleElement;
}

namespace puzzle {

// The scene's own interface: the bonus title, the time left as a bar and in seconds, and the
// money-gun meter that every tapped note fills a little and time drains, coloured from red
// through yellow to green, which hands the player the gun when it is full and empties shot
// by shot as the gun fires, with a sunburst behind it meanwhile.
class LetItRainUIController final : public platform::Component {
public:
    static constexpr float PER_SHOT_MONEY_GUN_METER_FILLRATE = 0.05f;
    static constexpr float MONEY_GUN_METER_DROPRATE_PER_SECOND = 0.1f;
    static constexpr float BUBBLE_BUTTON_DELAY = 2.0f;
    static constexpr float TITLE_SHOWN_Y = -450.0f;
    static constexpr float TITLE_SHOW_DURATION = 1.0f;
    static constexpr float TITLE_HIDE_DURATION = 0.5f;

    struct SceneData {
        platform::Ref<platform::Slider> timer;
        platform::Ref<platform::Text> timerText;
        platform::Ref<platform::Slider> moneyGunMeter;
        platform::Ref<platform::GameObject> moneyGunSunburst;
        platform::Ref<platform::Image> moneyGunMeterFillImage;
        platform::Ref<platform::Image> imageMoneyGunMeter;
        platform::Ref<platform::Button> buttonMoneyGun;
        // The title's group: it slides in and fades out as one.
        platform::Ref<platform::CanvasGroup> titleBonusRound;
        platform::Ref<core::MovingBubbleElement> movingBubble;
    };
    explicit LetItRainUIController(SceneData data) : _scene(std::move(data)) {}

    // Red at 0, yellow at 0.5, green at 1.
    static ColorGradient MeterGradient();
    // Seconds with one decimal, as the time text shows them.
    static std::string FormatSeconds(float seconds);

    void ShowBonusRoundText();
    void HideBonusRoundText();
    void OnStartTaskButtonPressed();
    // The game's length: the time text and bar show it in full.
    void SetTimerMax(float seconds);

    void OnTimerUpdated(float fraction);
    void OnMoneyThrown(ThrowSource source);
    void OnMoneyGunStarted(int totalAmount);
    void OnMoneyGunDeactivated();
    void OnMoneyGunButtonPressed();

    float fill() const;
    bool meterEnabled() const { return _moneyGunMeterEnabled; }
    float timerMax() const { return _timerMax; }
    const ColorGradient& gradient() const { return _gradient; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetFill(float value);
    void ShowSunburst(bool on);

    SceneData _scene;
    bool _moneyGunMeterEnabled = false;
    ColorGradient _gradient;
    float _timerMax = 0;
    int _moneyGunTotalAmount = 0;
    int _moneyGunThrownAmount = 0;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
