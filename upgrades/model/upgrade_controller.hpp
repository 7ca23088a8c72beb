#pragma once
#include "core/data/pref_keys.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace upgrades {

class UpgradableItem;
class UpgradableRoomController;
class UpgradeUIController;

// The upgrade scene's root controller: the bank level, the first-visit offer, setting up the
// UI and the rooms when the scene starts, and leaving the scene.
class UpgradeController final : public platform::Component {
public:
    static constexpr const char* KEY_UPGRADE_LEVEL = core::prefs::KEY_BANK_UPGRADE_LEVEL;
    static constexpr const char* KEY_OFFER_AVAILABLE = core::prefs::KEY_UPGRADE_OFFER_AVAILABLE;

    UpgradeController(platform::Ref<UpgradableRoomController> rooms, platform::Ref<UpgradeUIController> ui)
        : _rooms(rooms), _ui(ui) {}

    void InitializeControllers();
    // Opens the offer panel and marks the offer as shown for good.
    void ShowUpgradeOffer();

    int upgradeLevel() const { return _upgradeLevel; }
    UpgradableRoomController* rooms() const { return _rooms.Get(); }
    UpgradeUIController* ui() const { return _ui.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartButtonPressed();
    void OnBackButtonPressed();
    void OnUpgradeItemCompleted(UpgradableItem& item);

    platform::Ref<UpgradableRoomController> _rooms;
    platform::Ref<UpgradeUIController> _ui;
    int _upgradeLevel = core::prefs::DEFAULT_BANK_UPGRADE_LEVEL;
    bool _leaving = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace upgrades
