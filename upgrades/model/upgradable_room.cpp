/*
 * Keeps a room's progress as a single index into its item list: items before it are bought and
 * shown, the one at it is next, and an index equal to the list size means the room is complete.
 * Init restores the index from the preferences and prices the items, and it has to run before the
 * other calls. Upgrade then hands the current item to the camera, moves the index on, stores it
 * and announces the following item on the hub.
 */
#include "upgrades/model/upgradable_room.hpp"

#include <algorithm>
#include <numeric>

#include "core/data/pref_keys.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "upgrades/camera/upgrade_camera_controller.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"

namespace upgrades {

using platform::Log;
using platform::PlayerPrefs;

namespace {

constexpr UpgradableItemTier ALL_TIERS[] = {UpgradableItemTier::Tier1, UpgradableItemTier::Tier2,
                                            UpgradableItemTier::Tier3, UpgradableItemTier::Tier4};

int Ceiling(const PriceDictionary& ceilings, UpgradableItemTier tier) {
    auto it = ceilings.find(tier);
    if (it != ceilings.end()) return it->second;
    Log::Error("upgrade prices: no price ceiling for tier " + std::to_string(static_cast<int>(tier)) + ", taken as 0");
    return 0;
}

}  // namespace

UpgradableRoom::UpgradableRoom(UpgradableRoomType roomType, platform::Ref<UpgradeCameraController> cam,
                               std::vector<platform::Ref<UpgradableItem>> items)
    : _roomType(roomType), _cam(cam), _items(std::move(items)) {}

std::string UpgradableRoom::itemIndexKey() const { return core::prefs::ItemIndexKey(RoomTypeName(_roomType)); }

int UpgradableRoom::tierItemCount(UpgradableItemTier tier) const {
    auto it = _tierToItemCount.find(tier);
    return it == _tierToItemCount.end() ? 0 : it->second;
}

// The counts go back to zero because InitializeItemsMixedTiers adds to them. The index has to be
// read before that call, which uses it to decide which items are shown.
void UpgradableRoom::Init(const PriceDictionary& priceDictionary) {
    _tierToItemCount.clear();
    for (UpgradableItemTier tier : ALL_TIERS) _tierToItemCount[tier] = 0;
    _maxPriceDictionary = priceDictionary;
    if (UpgradeCameraController* camera = _cam.Get()) camera->Init();
    else Log::Error("UpgradableRoom " + RoomTypeName(_roomType) + ": no camera controller");
    _itemIndex = GetItemIndex();
    InitializeItemsMixedTiers();
}

// A stored index can fall outside the list, for instance when the list has become shorter. With 5
// items, 7 becomes 5 (complete) and -1 becomes 0.
int UpgradableRoom::GetItemIndex() const {
    const int stored = PlayerPrefs::GetInt(itemIndexKey(), core::prefs::DEFAULT_ITEM_INDEX);
    const int count = static_cast<int>(_items.size());
    if (stored < 0 || stored > count) {
        const int kept = std::clamp(stored, 0, count);
        Log::Warning("UpgradableRoom " + RoomTypeName(_roomType) + ": stored item index " + std::to_string(stored) +
                     " is outside 0.." + std::to_string(count) + ", using " + std::to_string(kept));
        return kept;
    }
    return stored;
}

// Walks the items tier by tier and writes each price back to the item's own list position. With
// ceilings 500 and 1000, the tiers 2, 1, 1, 2 are visited as positions 1, 2, 0, 3 and get the
// prices 750, 250, 500, 1000.
std::vector<int> UpgradableRoom::MixedTierPrices(const std::vector<UpgradableItemTier>& tiers,
                                                 const PriceDictionary& ceilings) {
    std::map<UpgradableItemTier, int> counts;
    for (UpgradableItemTier tier : tiers) ++counts[tier];

    std::vector<std::size_t> order(tiers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort must be stable: items of the same tier keep their list order, so the one bought
    // earlier is the cheaper.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return static_cast<int>(tiers[a]) < static_cast<int>(tiers[b]);
    });

    std::vector<int> prices(tiers.size(), 0);
    UpgradableItemTier currentTier = UpgradableItemTier::Tier1;
    int base = 0;
    std::size_t groupStart = 0;
    for (std::size_t p = 0; p < order.size(); ++p) {
        const UpgradableItemTier tier = tiers[order[p]];
        if (tier != currentTier) {
            // The base is the ceiling of the tier visited before, so a tier without items is
            // passed over: after Tier1, a Tier3 item starts from Tier1's ceiling.
            base = Ceiling(ceilings, currentTier);
            currentTier = tier;
            groupStart = p;
        }
        // Integer division drops the remainder: three Tier1 items under 500 cost 166, 332 and 498.
        // The count is at least 1 here, as this item was counted above.
        const int step = (Ceiling(ceilings, currentTier) - base) / counts[tier];
        prices[order[p]] = base + step * static_cast<int>(p - groupStart + 1);
    }
    return prices;
}

void UpgradableRoom::InitializeItemsMixedTiers() {
    std::vector<UpgradableItemTier> tiers;
    tiers.reserve(_items.size());
    for (const auto& ref : _items) {
        const UpgradableItem* item = ref.Get();
        // A missing item still takes a place as Tier1, so that the positions in tiers and prices
        // match those in _items.
        const UpgradableItemTier tier = item ? item->tier() : UpgradableItemTier::Tier1;
        if (!item) Log::Error("UpgradableRoom " + RoomTypeName(_roomType) + ": an item of the list is missing");
        ++_tierToItemCount[tier];
        tiers.push_back(tier);
    }
    const std::vector<int> prices = MixedTierPrices(tiers, _maxPriceDictionary);
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (UpgradableItem* item = _items[i].Get()) item->Init(prices[i], static_cast<int>(i) < _itemIndex);
}

UpgradableItem* UpgradableRoom::GetCurrentUpgradeItem() {
    PlayerPrefs::SetInt(itemIndexKey(), _itemIndex);
    if (IsComplete()) return nullptr;
    return _items[static_cast<std::size_t>(_itemIndex)].Get();
}

void UpgradableRoom::ActivateRoom() {
    if (UpgradeCameraController* camera = _cam.Get()) camera->gameObject().SetActive(true);
    UpgradableItem* next = GetCurrentUpgradeItem();
    // A complete room announces null, so listeners of UpgradeItemChanged have to accept it.
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) hub->UpgradeItemChanged.Raise(next);
}

void UpgradableRoom::DeactivateRoom() {
    if (UpgradeCameraController* camera = _cam.Get()) camera->gameObject().SetActive(false);
}

bool UpgradableRoom::Upgrade() {
    UpgradableItem* item = GetCurrentUpgradeItem();
    if (!item) {
        Log::Warning("UpgradableRoom " + RoomTypeName(_roomType) + ": no next item to upgrade");
        return false;
    }
    // The pop may run after a turn of the camera, when the item could be gone, so it holds a Ref.
    // If the camera already faces the item, it runs inside LookAt instead.
    platform::Ref<UpgradableItem> bought = item;
    auto pop = [bought] {
        if (UpgradableItem* i = bought.Get()) i->Activate();
    };
    if (UpgradeCameraController* camera = _cam.Get()) camera->LookAt(item->transform().position(), pop);
    else pop();
    ++_itemIndex;
    // Called for its side effect too: it writes the advanced index to the preferences, which Save
    // then flushes.
    UpgradableItem* next = GetCurrentUpgradeItem();
    // The purchase is kept even if the app is killed while the item pops in.
    PlayerPrefs::Save();
    if (UpgradeEventManager* hub = UpgradeEventManager::Instance()) hub->UpgradeItemChanged.Raise(next);
    return true;
}

}  // namespace upgrades
