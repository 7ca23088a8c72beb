#pragma once
#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace puzzle {

class CollectibleObject;

// The Coin sort scene's hub. One lives in the scene; when it wakes it becomes the current
// Instance, and its listeners die with it.
class CoinSortEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no coin sort scene is loaded.
    static CoinSortEventManager* Instance() { return _instance.Get(); }

    platform::Event<CollectibleType> VacuumTypeChanged;
    platform::Event<CollectibleObject&> CollectibleGotOutOfGameArea;
    platform::Event<CollectibleObject&> CollectibleSorted;
    platform::Event<CollectibleObject&> CollectibleUnsorted;
    platform::Event<CollectibleObject&> ObjectVacuumed;
    platform::Event<> AllCoinsSorted;
    platform::Event<> VacuumButtonPointerDown;
    platform::Event<> VacuumButtonPointerUp;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<CoinSortEventManager> _instance;
};

}  // namespace puzzle
