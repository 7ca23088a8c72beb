#pragma once
#include "platform/object/game_object.hpp"

namespace platform {
class RectTransform;
class Slider;
class Text;
}  // namespace platform

namespace counter {

// The bar that follows a counting machine's count, with a marker at the declared amount and
// the praise for a count close to it, as an interface shows it.
struct CountingBar {
    static constexpr float SIZE_OF_PROGRESSBAR = 800.0f;
    static constexpr float TARGET_AREA_Y = 80.0f;
    static constexpr float PRAISE_SCALE_DURATION = 0.4f;

    // The marker on the bar at the declared amount, placed along the bar's width.
    platform::Ref<platform::RectTransform> targetArea;
    // 0 to 1: bills counted of the machine's 100.
    platform::Ref<platform::Slider> countingMachineProgressBar;
    // Holds the slider, the marker and the target text.
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<platform::Text> targetValue;
    // Praise texts, at scale 0 until shown.
    platform::Ref<platform::Text> good, amazing;

    // The marker and its text at the declared amount, the bar empty.
    void SetTarget(int amount) const;
    void Follow(int counted) const;
    // Praise for a final count near enough the declared amount.
    void Praise(int finalAmount, int targetAmount) const;
    static void ShowPraise(platform::Text& praise);
    void HidePraise() const;
    // The task is over: the bar goes, and its praise with it.
    void Close() const;
};

}  // namespace counter
