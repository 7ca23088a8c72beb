#pragma once
#include <optional>

#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class RigidBody;
}

namespace puzzle {

// A coin. Loose coins lie on the layer the selected kind gives them ("Unlocked" for the
// selected kind, the tube's mouth catches those; "Locked" otherwise); held coins ride in the
// tube with their physics off; sorted coins lie locked in their own slot and ignore kind
// changes; returning coins fly back, locked, after falling off the bowl.
class CollectibleObject final : public platform::Component {
public:
    static constexpr const char* LAYER_UNLOCKED = "Unlocked";
    static constexpr const char* LAYER_LOCKED = "Locked";
    static constexpr const char* GAME_AREA_TAG = "GameArea";

    explicit CollectibleObject(CollectibleType type) : type(type) {}

    const CollectibleType type;
    // Lying in its own slot.
    bool IsSorted = false;
    // Held in the tube.
    bool IsCollected = false;

    // Finds its body and listens to kind changes and to what it touches; a coin from the pool
    // starts over loose.
    void Init();

    // Physics off: it follows its parent (the tube).
    void Collect();
    // Physics on, neither sorted nor held.
    void Release();
    void Lock();
    void Unlock();
    // In its own slot: locked for good until it is knocked out.
    void SetAsSorted();
    // The layer a loose coin has under the selected kind (unlocked for its own kind).
    void TakeSelectedKindLayer();

    // Flying back into the bowl: physics off, locked, deaf to kind changes, until it lands.
    void BeginReturn();
    void EndReturn();
    bool isReturning() const { return _returning; }
    // Neither held nor flying back: lying where physics put it.
    bool isLoose() const { return !IsCollected && !_returning; }

    platform::RigidBody* body() const;
    static int UnlockedLayer();
    static int LockedLayer();

private:
    void OnVacuumTypeChanged(CollectibleType kind);

    platform::Ref<platform::RigidBody> _body;
    std::optional<CollectibleType> _selectedKind;
    bool _returning = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
