/*
 * Keeps the upgrade screen's buttons, texts, reward page and fade in step with two event sources,
 * the scene's hub and the global event manager. Init wires both; from then on a press raises an
 * event, hiding the buttons where a wait follows, and a later event brings them back through
 * ShowButtons. Whether an upgrade is on offer, and whether it costs currency or a video, is
 * decided in OnUpgradeItemChanged and read by ShowButtons and the press handler. Video requests
 * leave their purpose in _rewardedVideoRequestType, from which OnRewardedDismissed picks the
 * reward.
 */
#include "upgrades/ui/upgrade_ui_controller.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/offline/offline_rewards_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/ui_tweens.hpp"
#include "upgrades/model/upgradable_item.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"

namespace upgrades {

using core::RewardedVideoRequestType;
using platform::GameObject;
using platform::Log;
using platform::Ref;

namespace {

// An empty reference is skipped silently, here and in the two helpers below, so callers need no
// check for an element the scene does not have.
void SetActive(const Ref<GameObject>& g, bool active) {
    if (GameObject* o = g.Get()) o->SetActive(active);
}
template <class C>
void SetActive(const Ref<C>& c, bool active) {
    if (C* o = c.Get()) o->gameObject().SetActive(active);
}
void SetText(const Ref<platform::Text>& t, std::string text) {
    if (platform::Text* o = t.Get()) o->SetText(std::move(text));
}
std::string Upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
const core::OfflineRewardsController* Offline() { return core::OfflineRewardsController::Instance(); }
// Without a data controller this is 0, so an item with a price above 0 is then offered for a
// video.
int Currency() {
    const core::DataController* data = core::DataController::Instance();
    return data ? data->Currency() : 0;
}
UpgradeEventManager* Hub() {
    UpgradeEventManager* hub = UpgradeEventManager::Instance();
    if (!hub) Log::Error("UpgradeUIController: no upgrade scene hub");
    return hub;
}

}  // namespace

UpgradableItem* UpgradeUIController::upgradableItem() const { return _upgradableItem.Get(); }

// Sets the level text and starts with no upgrade on offer; the upgrade button stays unavailable
// until the hub's UpgradeItemChanged names an item. Both subscription lists are cleared before
// they are filled, so a second call does not make a press or event count twice.
void UpgradeUIController::Init(int upgradeLevel) {
    SetText(_e.textUpgradeLevel, LEVEL_PREFIX + std::to_string(upgradeLevel));
    _upgradeAvailable = false;
    _upgradeWithAd = false;
    AssignButtons();
    SubscribeEvents();
}

void UpgradeUIController::AssignButtons() {
    _buttons.Clear();
    auto on = [this](const Ref<platform::Button>& button, const char* name, std::function<void()> action) {
        if (platform::Button* b = button.Get()) _buttons += b->onClick.Add(std::move(action));
        else Log::Warning(std::string("UpgradeUIController: the ") + name + " button is missing");
    };
    on(_e.buttonUpgrade, "upgrade", [this] { OnUpgradeButtonPressed(); });
    on(_e.buttonBack, "back", [this] { OnBackButtonPressed(); });
    on(_e.buttonChangeRoom, "change-room", [this] { OnChangeRoomButtonPressed(); });
    on(_e.buttonOfflineRewards, "offline-rewards", [this] { OnOfflineRewardsButtonPressed(); });
    on(_e.buttonClaim, "claim", [this] { OnClaimButtonPressed(); });
    on(_e.buttonClaimDouble, "claim-double", [this] { OnClaimDoubleButtonPressed(); });
}

void UpgradeUIController::SubscribeEvents() {
    _subscriptions.Clear();
    if (UpgradeEventManager* hub = Hub()) {
        _subscriptions += hub->RoomChangeCompleted.Add([this](UpgradableRoomType room) { OnRoomChangeCompleted(room); });
        _subscriptions += hub->UpgradeItemChanged.Add([this](UpgradableItem* item) { OnUpgradeItemChanged(item); });
        _subscriptions += hub->BankUpgraded.Add([this](int level) { OnBankUpgraded(level); });
        _subscriptions += hub->UpgradeFailed.Add([this](UpgradableItem* item) { OnUpgradeFailed(item); });
    }
    // These are added even when the scene hub is absent, so video results and reward claims still
    // reach the screen.
    core::EventManager& global = core::EventManager::Instance();
    _subscriptions += global.RewardedDismissed.Add([this](bool collected) { OnRewardedDismissed(collected); });
    _subscriptions += global.OfflineRewardsClaimCompleted.Add([this] { OnOfflineRewardsClaimCompleted(); });
    _subscriptions += global.OfferRedeemed.Add([this] { OnOfferRedeemed(); });
}

void UpgradeUIController::OnDestroy() {
    _buttons.Clear();
    _subscriptions.Clear();
}

// No reference to the panel is kept: it removes itself, and an accepted offer comes back as
// OfferRedeemed. A failed creation is logged and leaves the screen as it was.
void UpgradeUIController::ShowUpgradeOffer() {
    GameObject* panel = platform::Resources::Instantiate(_e.offerPanelTemplate, &transform());
    if (!panel) {
        Log::Error("UpgradeUIController: the offer panel \"" + _e.offerPanelTemplate + "\" could not be created");
        return;
    }
    panel->transform().SetAsLastSibling();  // over everything else of this screen
}

void UpgradeUIController::HideButtons() { SetActive(_e.pageButtons, false); }

// Rebuilds the whole button page from current state, so it can be called after any event. With a
// reward of 120 waiting, the offline button reads "$120" with the claim text and exclamation mark;
// with none and a rate of 5, it reads "$5/min" with the free image instead.
void UpgradeUIController::ShowButtons() {
    SetActive(_e.pageButtons, true);
    SetActive(_e.buttonUpgrade, _upgradeAvailable);
    const core::OfflineRewardsController* offline = Offline();
    const bool collectible = offline && offline->IsRewardCollectible();
    SetActive(_e.imageOfflineRewardExclamationMark, collectible);
    if (collectible) {
        SetText(_e.textOfflineRewardsMultiplier, "$" + std::to_string(offline->OfflineReward()));
    } else {
        const int rate = offline ? offline->RewardMultiplier() : core::OfflineRewardsController::DEFAULT_REWARD_MULTIPLIER;
        SetText(_e.textOfflineRewardsMultiplier, "$" + std::to_string(rate) + "/min");
    }
    SetActive(_e.textOfflineRewardsClaim, collectible);
    SetActive(_e.imageOfflineRewardFree, !collectible);
}

// --- buttons ------------------------------------------------------------------------------

void UpgradeUIController::OnUpgradeButtonPressed() {
    if (!_upgradeAvailable) return;  // a complete room: nothing to buy
    // Hidden until the outcome is known, which keeps a second press from asking again;
    // OnBankUpgraded, OnUpgradeFailed or an uncollected video shows them again.
    HideButtons();
    if (!_upgradeWithAd) {
        if (UpgradeEventManager* hub = Hub()) hub->UpgradeButtonPressed.Raise(false);
        return;
    }
    // Stored before the request goes out, because RewardedDismissed carries only whether the
    // reward was collected, not what the video was for.
    _rewardedVideoRequestType = RewardedVideoRequestType::ItemUpgrade;
    core::EventManager::Instance().ItemUpgradeWithRewardedRequested.Raise();
}

void UpgradeUIController::OnBackButtonPressed() {
    if (UpgradeEventManager* hub = Hub()) hub->BackButtonPressed.Raise();
}

void UpgradeUIController::OnChangeRoomButtonPressed() {
    UpgradeEventManager* hub = Hub();
    if (!hub) return;
    hub->ChangeRoomButtonPressed.Raise();
    HideButtons();
    platform::Image* fade = _e.imageFade.Get();
    if (!fade) {
        Log::Warning("UpgradeUIController: no fade image, changing rooms at once");
        // Raised by hand here, since whoever waits for the end of the fade-out would otherwise
        // never hear of it.
        hub->FadeOutAnimationCompleted.Raise();
        return;
    }
    fade->gameObject().SetActive(true);
    // A fade-in still running from the previous room change would pull the alpha towards 0 against
    // this one.
    platform::KillTweensOf(fade->gameObject());
    // The callback captures nothing and looks the hub up again, so it does not depend on this
    // controller or on the hub pointer above still being valid half a second later.
    platform::Fade(*fade, 1, FADE_DURATION).OnComplete([] {
        if (UpgradeEventManager* h = UpgradeEventManager::Instance()) h->FadeOutAnimationCompleted.Raise();
    });
}

// One button with two jobs: with a reward waiting it opens the reward page, otherwise it asks for
// a video that raises the offline rate. The amount is only displayed here; ClaimOfflineReward
// reads it again when it pays.
void UpgradeUIController::OnOfflineRewardsButtonPressed() {
    const core::OfflineRewardsController* offline = Offline();
    if (offline && offline->IsRewardCollectible()) {
        HideButtons();
        SetActive(_e.pageReward, true);
        const std::string amount = std::to_string(offline->OfflineReward());
        SetText(_e.textOfflineReward, "+$" + amount);
        SetText(_e.textClaimButtonOfflineReward, "$" + amount);
        return;
    }
    _rewardedVideoRequestType = RewardedVideoRequestType::OfflineReward;
    core::EventManager::Instance().OfflineRewardsUpgradeRequested.Raise();
}

void UpgradeUIController::OnClaimButtonPressed() { ClaimOfflineReward(1); }

void UpgradeUIController::OnClaimDoubleButtonPressed() {
    const core::OfflineRewardsController* offline = Offline();
    if (!offline || !offline->IsRewardCollectible()) return;  // claimed already: the page is closing
    _rewardedVideoRequestType = RewardedVideoRequestType::OfflineRewardDouble;
    core::EventManager::Instance().OfflineRewardsClaimDoubleRequested.Raise();
}

void UpgradeUIController::ClaimOfflineReward(int times) {
    const core::OfflineRewardsController* offline = Offline();
    if (!offline) {
        Log::Error("UpgradeUIController: no offline-reward controller, nothing to claim");
        return;
    }
    // The claim marks the reward collected at once, so presses during its animation pay nothing.
    if (!offline->IsRewardCollectible()) return;
    // Multiplied in 64 bits and then capped, because the event takes an int: 1,500,000,000 doubled
    // is 3,000,000,000, which is paid as 2,147,483,647 where int has 32 bits. The product is fixed
    // before either event is raised, so their handlers cannot change what is paid.
    const std::int64_t amount = static_cast<std::int64_t>(offline->OfflineReward()) * times;
    core::EventManager& global = core::EventManager::Instance();
    global.BonusCurrencyEarned.Raise(static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max())));
    global.OfflineRewardsClaimed.Raise();
}

// --- hub ----------------------------------------------------------------------------------

void UpgradeUIController::OnUpgradeItemChanged(UpgradableItem* item) {
    _upgradableItem = item;
    _upgradeAvailable = item != nullptr;
    if (!item) {
        SetActive(_e.buttonUpgrade, false);
        return;
    }
    // Exact change is enough: at a price of 500, a balance of 500 shows "$500" and a balance of
    // 499 shows the video image. The choice is not updated when the balance changes, so this
    // method has to run again after a payout.
    if (Currency() >= item->Price()) {
        _upgradeWithAd = false;
        SetActive(_e.textUpgradeButton, true);
        SetText(_e.textUpgradeButton, "$" + std::to_string(item->Price()));
        SetActive(_e.imageUpgradeWithAd, false);
    } else {
        _upgradeWithAd = true;
        SetActive(_e.textUpgradeButton, false);
        SetActive(_e.imageUpgradeWithAd, true);
    }
}

// The second half of a room change: the name is set while the fade image still covers the screen,
// and the buttons return only once it has cleared.
void UpgradeUIController::OnRoomChangeCompleted(UpgradableRoomType room) {
    SetText(_e.textRoomName, Upper(RoomTypeName(room)));
    platform::Image* fade = _e.imageFade.Get();
    if (!fade) {
        ShowButtons();
        return;
    }
    platform::KillTweensOf(fade->gameObject());
    // The callback holds references instead of raw pointers, so if the screen or the image is
    // destroyed during the fade, it skips that part.
    Ref<UpgradeUIController> self = this;
    Ref<GameObject> fadeObject = &fade->gameObject();
    platform::Fade(*fade, 0, FADE_DURATION).OnComplete([self, fadeObject] {
        SetActive(fadeObject, false);
        if (UpgradeUIController* ui = self.Get()) ui->ShowButtons();
    });
}

void UpgradeUIController::OnBankUpgraded(int level) {
    SetText(_e.textUpgradeLevel, LEVEL_PREFIX + std::to_string(level));
    ShowButtons();
}

void UpgradeUIController::OnUpgradeFailed(UpgradableItem* item) {
    OnUpgradeItemChanged(item);
    ShowButtons();
}

// An uncollected video just restores the buttons, and an offline reward that was to be doubled
// stays claimable.
void UpgradeUIController::OnRewardedDismissed(bool isRewardCollected) {
    if (!isRewardCollected) {
        ShowButtons();
        return;
    }
    switch (_rewardedVideoRequestType) {
        case RewardedVideoRequestType::OfflineRewardDouble:
            ClaimOfflineReward(2);
            return;
        case RewardedVideoRequestType::OfflineReward:
            core::EventManager::Instance().OfflineRewardsUpgraded.Raise();
            ShowButtons();
            return;
        case RewardedVideoRequestType::ItemUpgrade:
            // The true tells the hub's listeners that a video paid for this upgrade; the press
            // handler sends false when currency does. The buttons stay hidden until the hub
            // reports success or failure.
            if (UpgradeEventManager* hub = Hub()) hub->UpgradeButtonPressed.Raise(true);
            return;
        default:
            return;
    }
}

void UpgradeUIController::OnOfflineRewardsClaimCompleted() {
    SetActive(_e.pageReward, false);
    // The claimed money may now cover the price, so the choice between currency and video is made
    // again before the buttons appear.
    OnUpgradeItemChanged(_upgradableItem.Get());
    ShowButtons();
}

// The buttons stay away while the free upgrade runs; OnBankUpgraded shows them again with the new
// level.
void UpgradeUIController::OnOfferRedeemed() { HideButtons(); }

}  // namespace upgrades
