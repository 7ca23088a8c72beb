/*
 * Decides when a coin counts as home by watching the slot's trigger volume. A loose coin of the
 * slot's kind is sorted on entry; one that is not loose is parked in _waiting, which Update polls
 * until the coin comes loose, leaves or disappears. Both changes of state are raised on the hub,
 * where the bowl keeps its tally.
 */
#include "minigames/puzzle/coinsort/bowl_slot.hpp"

#include <algorithm>

#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/collectible_object.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/trigger_volume.hpp"

namespace puzzle {

BowlSlot::BowlSlot(CollectibleType type, platform::TriggerVolume& trigger) : type(type), _trigger(&trigger) {}

platform::TriggerVolume* BowlSlot::trigger() const { return _trigger.Get(); }

void BowlSlot::Init() {
    _subscriptions.Clear();
    _waiting.clear();
    _waiting.reserve(WAITING_ROOM);
    platform::TriggerVolume* volume = _trigger.Get();
    if (!volume) {
        platform::Log::Error("bowl slot \"" + gameObject().name() + "\" has no trigger volume");
        return;
    }
    Center = volume->transform().position();
    _subscriptions += volume->BodyEntered.Add([this](platform::RigidBody& b) { OnBodyEntered(b); });
    _subscriptions += volume->BodyExited.Add([this](platform::RigidBody& b) { OnBodyExited(b); });
}

void BowlSlot::OnBodyEntered(platform::RigidBody& body) {
    CollectibleObject* coin = body.gameObject().GetComponent<CollectibleObject>();
    // A sorted coin is skipped, so a repeated entry cannot count it twice.
    if (!coin || coin->type != type || coin->IsSorted) return;
    if (coin->isLoose()) Sort(*coin);
    else _waiting.emplace_back(coin);
}

void BowlSlot::OnBodyExited(platform::RigidBody& body) {
    CollectibleObject* coin = body.gameObject().GetComponent<CollectibleObject>();
    // Only the coin's own slot unsorts it: leaving a neighbour's volume near the border does not.
    if (!coin || coin->type != type) return;
    // Done before the IsSorted test, since a waiting coin is not sorted yet; left in the list, it
    // would be sorted by Update after it had gone.
    std::erase_if(_waiting, [coin](const platform::Ref<CollectibleObject>& w) { return w.Get() == coin; });
    if (!coin->IsSorted) return;
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->CollectibleUnsorted.Raise(*coin);
    coin->Release();
    coin->TakeSelectedKindLayer();
}

void BowlSlot::Update() {
    if (_waiting.empty()) return;
    for (std::size_t i = 0; i < _waiting.size();) {
        CollectibleObject* coin = _waiting[i].Get();
        // This also drops a second entry for a coin that an earlier one has just sorted.
        if (!coin || coin->IsSorted) {
            _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (coin->isLoose()) {
            // Erased before Sort, because its event runs other code and i might no longer name
            // this entry afterwards. The next entry moves into i, hence no increment.
            _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
            Sort(*coin);
            continue;
        }
        ++i;
    }
}

void BowlSlot::Sort(CollectibleObject& coin) {
    coin.SetAsSorted();
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->CollectibleSorted.Raise(coin);
}

}  // namespace puzzle
