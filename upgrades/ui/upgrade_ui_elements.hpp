#pragma once
#include <string>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace upgrades {

// The upgrade scene's UI elements as its scene data wires them to the UpgradeUIController.
// Each is found in the tree under the same name without the underscore.
struct UpgradeUiElements {
    using GameObjectRef = platform::Ref<platform::GameObject>;
    using ButtonRef = platform::Ref<platform::Button>;
    using TextRef = platform::Ref<platform::Text>;
    using ImageRef = platform::Ref<platform::Image>;

    GameObjectRef pageButtons;  // shown and hidden as a whole
    GameObjectRef pageReward;   // the offline-reward page
    ButtonRef buttonUpgrade, buttonOfflineRewards, buttonBack, buttonChangeRoom;
    ImageRef imageFade;  // covers the screen while rooms change
    TextRef textUpgradeButton, textOfflineRewardsClaim, textOfflineRewardsMultiplier, textUpgradeLevel, textRoomName;
    ImageRef imageUpgradeWithAd, imageOfflineRewardExclamationMark, imageOfflineRewardFree;
    std::string offerPanelTemplate;  // resource path of the first-visit offer panel
    TextRef textOfflineReward, textClaimButtonOfflineReward;
    ButtonRef buttonClaim, buttonClaimDouble;
};

}  // namespace upgrades
