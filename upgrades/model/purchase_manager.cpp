/*
 * Checks a price against the player's balance and reports the outcome through the callback before
 * PurchaseItem returns. The balance is just read here; taking the money is left to whoever handles
 * PurchaseCompleted.
 */
#include "upgrades/model/purchase_manager.hpp"

#include <string>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "platform/log/log.hpp"

namespace upgrades {

PurchaseManager& PurchaseManager::Instance() {
    static PurchaseManager instance;
    return instance;
}

void PurchaseManager::PurchaseItem(int price, const std::function<void(bool)>& callback) {
    bool bought = false;
    const core::DataController* data = core::DataController::Instance();
    // A negative price would pass the balance check below, so it is refused first.
    if (price < 0) {
        platform::Log::Error("PurchaseItem: a price of " + std::to_string(price) + " cannot be bought");
    } else if (!data || !data->IsLoaded()) {
        platform::Log::Error("PurchaseItem: no player data is loaded, nothing is bought");
    } else if (data->Currency() >= price) {
        core::EventManager::Instance().PurchaseCompleted.Raise(price);
        bought = true;
    }
    if (callback) callback(bought);
}

}  // namespace upgrades
