/*
 * Keeps the bank level in the preferences across sessions and ties the scene's events to it. Start
 * reads the level, sets up the interface and then the rooms, and after that subscribes to events
 * and enables input. Each completed item raises the level by one, saves it and announces the new
 * value through the scene's hub. Leaving is a single event raised on the core event manager.
 */
#include "upgrades/model/upgrade_controller.hpp"

#include <string>

#include "core/data/player_data.hpp"
#include "core/events/event_manager.hpp"
#include "core/input/input_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "upgrades/model/upgradable_item.hpp"
#include "upgrades/model/upgradable_room_controller.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"
#include "upgrades/ui/upgrade_ui_controller.hpp"

namespace upgrades {

using platform::Log;
using platform::PlayerPrefs;

namespace {
void EnableInput() {
    if (core::InputController* input = core::InputController::Instance()) input->EnableInput();
}
}  // namespace

void UpgradeController::Start() {
    _upgradeLevel = PlayerPrefs::GetInt(KEY_UPGRADE_LEVEL, core::prefs::DEFAULT_BANK_UPGRADE_LEVEL);
    // A stored 0 is used as level 1. The corrected value stays in memory and reaches the
    // preferences with the next completed item.
    if (_upgradeLevel < 1) {
        Log::Warning("UpgradeController: stored bank level " + std::to_string(_upgradeLevel) + " is below 1, using 1");
        _upgradeLevel = 1;
    }
    InitializeControllers();
    _subscriptions += core::EventManager::Instance().StartButtonPressed.Add([this] { OnStartButtonPressed(); });
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) {
        _subscriptions += hub->BackButtonPressed.Add([this] { OnBackButtonPressed(); });
        _subscriptions += hub->UpgradeItemCompleted.Add([this](UpgradableItem& item) { OnUpgradeItemCompleted(item); });
    } else {
        Log::Error("UpgradeController: no upgrade scene hub");
    }
    EnableInput();
}

// The listeners capture this, so they must end before the component does.
void UpgradeController::OnDestroy() { _subscriptions.Clear(); }

void UpgradeController::InitializeControllers() {
    if (UpgradeUIController* ui = _ui.Get()) ui->Init(_upgradeLevel);
    else Log::Error("UpgradeController: no upgrade UI");
    // Read into a local first, because ShowUpgradeOffer clears the stored flag and the rooms must
    // still learn that the offer opened in this visit.
    const int offer = PlayerPrefs::GetInt(KEY_OFFER_AVAILABLE, core::prefs::DEFAULT_UPGRADE_OFFER_AVAILABLE);
    if (offer == 1) ShowUpgradeOffer();
    if (UpgradableRoomController* rooms = _rooms.Get()) rooms->Init(offer == 1);
    else Log::Error("UpgradeController: no room controller");
}

void UpgradeController::ShowUpgradeOffer() {
    if (UpgradeUIController* ui = _ui.Get()) ui->ShowUpgradeOffer();
    PlayerPrefs::SetInt(KEY_OFFER_AVAILABLE, 0);
    // Never shown twice, even if the app is killed while the panel is open.
    PlayerPrefs::Save();
}

void UpgradeController::OnStartButtonPressed() { EnableInput(); }

void UpgradeController::OnBackButtonPressed() {
    // A second press before the next scene has loaded would load it again.
    if (_leaving) return;
    _leaving = true;
    core::EventManager::Instance().UpgradeBackButtonPressed.Raise();
}

void UpgradeController::OnUpgradeItemCompleted(UpgradableItem&) {
    // Stays at the largest int instead of wrapping. The save comes before the event, so a listener
    // that reads the preferences finds the new level.
    _upgradeLevel = core::SaturatingAdd(_upgradeLevel, 1);
    PlayerPrefs::SetInt(KEY_UPGRADE_LEVEL, _upgradeLevel);
    PlayerPrefs::Save();
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) hub->BankUpgraded.Raise(_upgradeLevel);
}

}  // namespace upgrades
