#pragma once
#include "core/flow/rewarded_video_request_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "upgrades/model/upgradable_room_type.hpp"
#include "upgrades/ui/upgrade_ui_elements.hpp"

namespace upgrades {

class UpgradableItem;

// The upgrade scene's screen: the upgrade, change-room, back and offline-reward buttons, the
// offline-reward page and the room change fade. It turns presses into hub events and asks
// for rewarded videos; it answers the rooms' announcements and the videos' outcomes.
class UpgradeUIController final : public platform::Component {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr const char* LEVEL_PREFIX = "Level ";

    explicit UpgradeUIController(UpgradeUiElements elements) : _e(std::move(elements)) {}

    void Init(int upgradeLevel);
    void ShowUpgradeOffer();
    void HideButtons();
    void ShowButtons();

    // Button handlers.
    void OnUpgradeButtonPressed();
    void OnBackButtonPressed();
    void OnChangeRoomButtonPressed();
    void OnOfflineRewardsButtonPressed();
    void OnClaimButtonPressed();
    void OnClaimDoubleButtonPressed();

    // Hub handlers.
    void OnUpgradeItemChanged(UpgradableItem* item);
    void OnRoomChangeCompleted(UpgradableRoomType room);
    void OnBankUpgraded(int level);
    void OnUpgradeFailed(UpgradableItem* item);
    void OnRewardedDismissed(bool isRewardCollected);
    void OnOfflineRewardsClaimCompleted();
    void OnOfferRedeemed();

    const UpgradeUiElements& elements() const { return _e; }
    bool upgradeAvailable() const { return _upgradeAvailable; }
    bool upgradeWithAd() const { return _upgradeWithAd; }
    UpgradableItem* upgradableItem() const;
    core::RewardedVideoRequestType rewardedVideoRequestType() const { return _rewardedVideoRequestType; }

protected:
    void OnDestroy() override;

private:
    void AssignButtons();
    void SubscribeEvents();
    // Pays the waiting offline reward `times` over, once: later calls pay nothing.
    void ClaimOfflineReward(int times);

    UpgradeUiElements _e;
    bool _upgradeAvailable = false;
    bool _upgradeWithAd = false;
    platform::Ref<UpgradableItem> _upgradableItem;
    core::RewardedVideoRequestType _rewardedVideoRequestType = core::RewardedVideoRequestType::None;
    platform::Subscriptions _buttons;
    platform::Subscriptions _subscriptions;
};

}  // namespace upgrades
