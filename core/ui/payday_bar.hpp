#pragma once
#include "core/ui/pulsating_animation.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace core {

// The game-end page's payday bar: the rewards of the current schedule's regular days, full
// after the last of them, when its payday button lights up.
class PaydayBar {
public:
    static constexpr float PROGRESS_BAR_UPDATE_DURATION = 0.5f;
    static constexpr float FILL_DURATION = 0.5f;
    static constexpr float SUNBURST_DURATION = 0.5f;

    struct Elements {
        platform::Ref<platform::Slider> bar;
        platform::Ref<platform::Text> taskReward;
        platform::Ref<platform::Text> percent;
        platform::Ref<platform::Image> fill;
        platform::Ref<platform::GameObject> sunburst;
        platform::Ref<PulsatingAnimation> pulse;
        platform::Ref<platform::Button> paydayButton;
    };

    void Bind(Elements elements) { _e = elements; }

    // A new schedule of `taskCount` regular days: the bar's range and where the player is.
    void Setup(int taskCount, int promotionLevel, int day);
    // One more regular day's reward, animated.
    void Advance(int promotionLevel);
    void SetVisible(bool visible);

    float value() const;
    float maximum() const;
    // ⌈value × 100 / maximum⌉, 0 for an empty range.
    static int Percent(float value, float maximum);
    // Equal within a few float steps, relative to their size.
    static bool Approximately(float a, float b);

private:
    void SetValue(float value);
    void UpdateText();
    void UpdateFill();

    Elements _e;
    float _fillTarget = -1;
    bool _full = false;
    platform::Tween _valueTween;
    platform::Tween _fillTween;
};

}  // namespace core
