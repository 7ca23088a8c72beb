#pragma once
#include <map>
#include <string>
#include <vector>

#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Visual;
}

namespace puzzle {

class BowlSlot;
class CollectibleObject;

// A round bowl of two to four pie-shaped slots. It fills every slot with the coins of its
// neighbour, keeps count of the coins lying home, shows each kind's share as a percentage on
// the bowl, and puts coins that fell off back into a slot of another kind.
class BowlController final : public platform::Component {
public:
    static constexpr int TOTAL_COIN_AMOUNT = 204;
    static constexpr float SPAWN_MIN_RADIUS = 0.3f;
    static constexpr float SLOT_SPREAD = 0.4f;        // of the slot's angle, either side of its middle
    static constexpr float BOWL_WIDTH_SHARE = 0.8f;   // of the collision mesh's width
    static constexpr float RETURN_HEIGHT = 1.0f;
    static constexpr float RETURN_STEP_DURATION = 0.5f;

    // Scene data: the percentage texts on the bowl (those of its own kinds only) and the width
    // of its collision mesh along its x axis.
    struct SceneData {
        platform::Ref<platform::Visual> percGold;
        platform::Ref<platform::Visual> percSilver;
        platform::Ref<platform::Visual> percEuro;
        platform::Ref<platform::Visual> percYen;
        float collisionMeshWidth = 0;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    // The bowl's slots in child order, and its kinds in filling order.
    std::vector<platform::Ref<BowlSlot>> slots;
    std::vector<CollectibleType> CollectibleTypes;

    void Init();

    // A point over the middle 80 % of the slot's sector, at its trigger's height.
    platform::Vec3 GetRandomPointInSlot(const BowlSlot& slot) const;
    // A coin lying flat, turned at random.
    static platform::Vec3 GetRandomRotation();
    // "49%" for 25 of 51; "0%" when the kind has no coins.
    static std::string PercentText(int sorted, int count);

    float slotAngle() const { return _slotAngle; }
    float bowlWidth() const { return _bowlWidth; }
    int coinCountEachSlot() const { return _coinCountEachSlot; }
    int SortedCount(CollectibleType kind) const;
    int CoinCount(CollectibleType kind) const;

    void OnSortedAmountChanged();
    void OnCollectibleGotOutOfGameArea(CollectibleObject& coin);

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void SpawnCoins();
    platform::Visual* PercentTextOf(CollectibleType kind) const;
    // A slot of another kind than the coin's, drawn among those only.
    BowlSlot* RandomSlotOtherThan(CollectibleType kind) const;

    SceneData _scene;
    float _slotAngle = 0;
    float _bowlWidth = 0;
    int _coinCountEachSlot = 0;
    std::map<CollectibleType, int> _sortDictionary;
    std::map<CollectibleType, int> _coinCounts;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
