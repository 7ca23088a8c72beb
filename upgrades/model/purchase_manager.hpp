#pragma once
#include <functional>

namespace upgrades {

// Spends the player's currency on an upgrade. One for the whole process, made on first use.
class PurchaseManager {
public:
    static PurchaseManager& Instance();

    // When the currency covers `price`, raises PurchaseCompleted(price) (the player data takes
    // the money and saves) and then calls back with true; otherwise calls back with false and
    // changes nothing.
    void PurchaseItem(int price, const std::function<void(bool)>& callback);
};

}  // namespace upgrades
