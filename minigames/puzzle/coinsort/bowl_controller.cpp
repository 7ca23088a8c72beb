/*
 * Fills a bowl with coins placed in the wrong slots, keeps the tally of coins lying home and
 * announces when the bowl is done. Init gathers the slots, derives the sizes needed to place a
 * coin, spawns the coins and then listens to the scene's hub. From there events drive the work:
 * sorted and unsorted coins change _sortDictionary, which refreshes the percentages and the
 * completion test, while a coin that left the game area is flown back to a random point.
 */
#include "minigames/puzzle/coinsort/bowl_controller.hpp"

#include <cmath>

#include "core/helpers/hyper_i_list_extensions.hpp"
#include "minigames/puzzle/coinsort/bowl_slot.hpp"
#include "minigames/puzzle/coinsort/coin_factory.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/collectible_object.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/tweens.hpp"

namespace puzzle {

using platform::Vec3;

// Clearing the subscriptions first keeps a second call from counting a coin twice. The order below
// matters: SpawnCoins reads CollectibleTypes, the derived sizes and the Center that each slot sets
// in its own Init.
void BowlController::Init() {
    _subscriptions.Clear();
    _sortDictionary.clear();
    _coinCounts.clear();
    slots.clear();
    CollectibleTypes.clear();
    for (platform::Transform* child : transform().children())
        if (BowlSlot* slot = child->gameObject().GetComponent<BowlSlot>()) slots.emplace_back(slot);
    if (slots.empty()) {
        platform::Log::Error("bowl \"" + gameObject().name() + "\" has no slots");
        return;
    }
    // The last slot's kind first: each slot is filled with its neighbour's coins.
    CollectibleTypes.push_back(slots.back()->type);
    // Slots of Silver, Gold and Euro give Euro, Silver, Gold: index i holds the kind that fills
    // slot i.
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) CollectibleTypes.push_back(slots[i]->type);

    _slotAngle = 360.0f / static_cast<float>(slots.size());
    _bowlWidth = BOWL_WIDTH_SHARE * _scene.collisionMeshWidth;
    // 204 splits evenly over two, three or four slots: 102, 68 or 51 coins each.
    _coinCountEachSlot = TOTAL_COIN_AMOUNT / static_cast<int>(slots.size());
    for (auto& slot : slots) {
        slot->Init();
        // Without this zero entry the completion test would see only the kinds sorted so far and
        // could pass as soon as the first of them is full.
        _sortDictionary[slot->type] = 0;
    }
    SpawnCoins();
    OnSortedAmountChanged();

    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) {
        _subscriptions += hub->CollectibleGotOutOfGameArea.Add([this](CollectibleObject& c) { OnCollectibleGotOutOfGameArea(c); });
        _subscriptions += hub->CollectibleSorted.Add([this](CollectibleObject& c) {
            ++_sortDictionary[c.type];
            OnSortedAmountChanged();
        });
        _subscriptions += hub->CollectibleUnsorted.Add([this](CollectibleObject& c) {
            --_sortDictionary[c.type];
            OnSortedAmountChanged();
        });
    } else {
        platform::Log::Error("bowl found no coin sort event manager");
    }
}

void BowlController::SpawnCoins() {
    CoinFactory& factory = CoinFactory::Instance();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const BowlSlot& slot = *slots[i];
        const CollectibleType kind = CollectibleTypes[i];
        for (int k = 0; k < _coinCountEachSlot; ++k) {
            const Vec3 point = GetRandomPointInSlot(slot);
            const Vec3 euler = GetRandomRotation();
            if (platform::GameObject* coin = factory.CreateCoin(kind, point, platform::EulerToQuat(euler)))
                if (CollectibleObject* c = coin->GetComponent<CollectibleObject>()) c->Init();
        }
        _coinCounts[slot.type] = _coinCountEachSlot;
    }
}

// The direction runs from the slot's position to its Center, flattened to the horizontal, then
// turns by up to 0.4 of the slot's angle either way: 36 degrees for a 90-degree slot. The distance
// lies between SPAWN_MIN_RADIUS and half of _bowlWidth, so a collision mesh 5 wide gives 0.3 to 2.
Vec3 BowlController::GetRandomPointInSlot(const BowlSlot& slot) const {
    const Vec3 p = slot.transform().position();
    const Vec3 c = slot.Center;
    Vec3 d{c.x - p.x, 0, c.z - p.z};
    const float length = glm::length(d);
    // A Center straight above or below the position gives no direction; the zero vector avoids the
    // division and leaves the point over the slot's position.
    d = length > 1e-5f ? d / length : Vec3(0);
    const float spread = SLOT_SPREAD * _slotAngle;
    d = platform::AngleAxis(platform::Random::Range(-spread, spread), slot.transform().up()) * d;
    const float r = platform::Random::Range(SPAWN_MIN_RADIUS, _bowlWidth / 2);
    return {p.x + r * d.x, c.y + r * d.y, p.z + r * d.z};
}

Vec3 BowlController::GetRandomRotation() {
    const float y = platform::Random::Range(0.0f, 180.0f);
    const float z = platform::Random::Range(0.0f, 180.0f);
    return {90, y, z};
}

// The integer division rounds down, so 50 of 51 shows 98% and 100% appears only once the whole
// count is home.
std::string BowlController::PercentText(int sorted, int count) {
    // A kind without coins has nothing to divide by: nothing of it is home.
    const int percent = count > 0 ? sorted * 100 / count : 0;
    return std::to_string(percent) + "%";
}

int BowlController::SortedCount(CollectibleType kind) const {
    auto it = _sortDictionary.find(kind);
    return it == _sortDictionary.end() ? 0 : it->second;
}

int BowlController::CoinCount(CollectibleType kind) const {
    auto it = _coinCounts.find(kind);
    return it == _coinCounts.end() ? 0 : it->second;
}

platform::Visual* BowlController::PercentTextOf(CollectibleType kind) const {
    switch (kind) {
        case CollectibleType::Silver: return _scene.percSilver.Get();
        case CollectibleType::Gold: return _scene.percGold.Get();
        case CollectibleType::Euro: return _scene.percEuro.Get();
        case CollectibleType::Yen: return _scene.percYen.Get();
    }
    return nullptr;
}

void BowlController::OnSortedAmountChanged() {
    for (CollectibleType kind : ALL_COLLECTIBLE_TYPES)
        if (platform::Visual* text = PercentTextOf(kind)) text->SetLabel(PercentText(SortedCount(kind), CoinCount(kind)));
    // An empty tally would pass the loop below and announce a finished bowl.
    if (_sortDictionary.empty()) return;
    for (const auto& [kind, sorted] : _sortDictionary)
        if (sorted != _coinCountEachSlot) return;
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->AllCoinsSorted.Raise();
}

BowlSlot* BowlController::RandomSlotOtherThan(CollectibleType kind) const {
    std::vector<BowlSlot*> others;
    for (const auto& slot : slots)
        if (slot && slot->type != kind) others.push_back(slot.Get());
    if (others.empty()) {
        platform::Log::Error("bowl has no slot of another kind than " + std::string(CollectibleTypeName(kind)));
        return slots.empty() ? nullptr : slots.front().Get();
    }
    return core::HyperIListExtensions::Random(others);
}

void BowlController::OnCollectibleGotOutOfGameArea(CollectibleObject& coin) {
    // A coin already flying back keeps its one sequence; a second would pull it toward another
    // target at the same time.
    if (coin.isReturning()) return;
    BowlSlot* slot = RandomSlotOtherThan(coin.type);
    if (!slot) return;
    coin.BeginReturn();
    const Vec3 target = GetRandomPointInSlot(*slot);
    platform::Transform& t = coin.transform();
    platform::Ref<CollectibleObject> ref = &coin;
    // Half a second up to RETURN_HEIGHT, then half a second to the target. The callback goes
    // through ref because the coin may be gone by then.
    platform::NewSequence(coin.gameObject())
        .Append(platform::MoveY(t, RETURN_HEIGHT, RETURN_STEP_DURATION))
        .Append(platform::Move(t, target, RETURN_STEP_DURATION))
        .AppendCallback([ref] {
            if (CollectibleObject* c = ref.Get()) c->EndReturn();
        });
}

}  // namespace puzzle
