#pragma once
#include <string>

#include "core/currency/currency_counter.hpp"
#include "core/currency/needle_swing.hpp"
#include "core/ui/pulsating_animation.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace core {

// The main UI's elements as its scene data wires them to the UIController. Each is found in
// the tree under the same name without the underscore (buttonStart, textDay, ...).
struct MainUiElements {
    using GameObjectRef = platform::Ref<platform::GameObject>;
    using ButtonRef = platform::Ref<platform::Button>;
    using TextRef = platform::Ref<platform::Text>;
    using ImageRef = platform::Ref<platform::Image>;

    platform::Ref<platform::Canvas> canvas;

    // Pages and panels.
    GameObjectRef pageStart, pageInGame, pageEnd, pageFail, bonusPage, tabSettings;
    // The settings rows holding the privacy and the consent-settings buttons.
    GameObjectRef rowSettingsGDPR, rowSettingsCMP;

    ButtonRef buttonStart, buttonUpgrade, buttonSettings, buttonSettingsClose, buttonSettingsHaptic, buttonSettingsSound,
        buttonSettingsGDPR, buttonSettingsCMP, buttonClaim, buttonClaimX2, buttonClaimRewarded,
        buttonPaydayFillImage, buttonRetry, buttonSkip;

    GameObjectRef dayLabel;
    TextRef textDay, textWeek, textRibbon, textTaskReward, textPromotionBar, textBonusAmount, textHint,
        textSettingsHaptic, textSettingsSound, textCurrency, textRewardedVideoButton;

    ImageRef imageRewardAlert, imageTitle, imageBlack;
    platform::Ref<platform::CanvasGroup> hint;
    GameObjectRef blocker;
    GameObjectRef currency;  // the counter's group
    platform::Ref<CurrencyCounter> currencyCounter;
    ImageRef currencyBase;   // the counter's background, white at rest

    // Payday bar.
    platform::Ref<platform::Slider> progressBar;
    ImageRef paydayFillImage;
    GameObjectRef paydaySunburst;
    platform::Ref<PulsatingAnimation> pulsatingAnimationPayday;

    // Rewarded meter.
    GameObjectRef meter, arrow;
    platform::Ref<NeedleSwing> meterAnimation;
    platform::Ref<PulsatingAnimation> pulsatingAnimationClaimX2;

    // Money flights: icons fly under the overlay from a start point to the counter.
    GameObjectRef parentAnimationOverlay, refClaimedMoneyStart, bonusMoneyStackImage, refClaimedMoneyEnd;
    std::string moneyIconPath;  // the pooled icon's template
};

}  // namespace core
