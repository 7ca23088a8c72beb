/*
 * Keeps a coin's flags, physics and layer in step as it is picked up, dropped, sorted or flown
 * back. Init must run first, since it finds the body and subscribes to kind changes and contacts.
 * From then on kind changes arrive through the event manager and switch the layer, while a loose
 * coin touching the game area is reported through the same hub. The tube pairs Collect with
 * Release, and a flight back is bracketed by BeginReturn and EndReturn.
 */
#include "minigames/puzzle/coinsort/collectible_object.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/layers.hpp"
#include "platform/physics/rigid_body.hpp"

namespace puzzle {

int CollectibleObject::UnlockedLayer() { return platform::Layers::Define(LAYER_UNLOCKED); }
int CollectibleObject::LockedLayer() { return platform::Layers::Define(LAYER_LOCKED); }

platform::RigidBody* CollectibleObject::body() const { return _body.Get(); }

void CollectibleObject::Init() {
    _body = gameObject().GetComponent<platform::RigidBody>();
    if (!_body) platform::Log::Error("coin \"" + gameObject().name() + "\" has no rigid body");
    IsSorted = false;
    IsCollected = false;
    _returning = false;
    _selectedKind.reset();
    // Old subscriptions go first, or a second Init would make the coin handle each event twice.
    _subscriptions.Clear();
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance())
        _subscriptions += hub->VacuumTypeChanged.Add([this](CollectibleType kind) { OnVacuumTypeChanged(kind); });
    else
        platform::Log::Error("coin found no coin sort event manager");
    if (platform::RigidBody* body = _body.Get()) {
        body->SetKinematic(false);
        _subscriptions += body->ContactEntered.Add([this](platform::RigidBody& other) {
            // A sorted coin still counts as loose here, because isLoose ignores IsSorted; one
            // knocked out of its slot is therefore reported too.
            if (!other.gameObject().CompareTag(GAME_AREA_TAG) || !isLoose()) return;
            if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->CollectibleGotOutOfGameArea.Raise(*this);
        });
    }
}

void CollectibleObject::OnVacuumTypeChanged(CollectibleType kind) {
    // Stored before the early return so a change missed in flight is not lost: a Gold coin flying
    // back when Gold is selected stays locked now, and EndReturn unlocks it.
    _selectedKind = kind;
    if (IsSorted || _returning) return;
    if (kind == type) Unlock();
    else Lock();
}

void CollectibleObject::Collect() {
    if (platform::RigidBody* body = _body.Get()) body->SetKinematic(true);
    IsCollected = true;
}

// Leaves the layer as it was, so the caller follows up with TakeSelectedKindLayer.
void CollectibleObject::Release() {
    if (platform::RigidBody* body = _body.Get()) body->SetKinematic(false);
    IsSorted = false;
    IsCollected = false;
    _returning = false;  // loose again, whatever it was doing
}

void CollectibleObject::Lock() { gameObject().SetLayer(LockedLayer()); }
void CollectibleObject::Unlock() { gameObject().SetLayer(UnlockedLayer()); }

void CollectibleObject::SetAsSorted() {
    IsSorted = true;
    Lock();
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
}

void CollectibleObject::TakeSelectedKindLayer() {
    // With no kind announced since Init the optional is empty, and the coin locks.
    if (_selectedKind && *_selectedKind == type) Unlock();
    else Lock();
}

void CollectibleObject::BeginReturn() {
    _returning = true;
    Lock();
    if (platform::RigidBody* body = _body.Get()) body->SetKinematic(true);
}

void CollectibleObject::EndReturn() {
    _returning = false;
    if (platform::RigidBody* body = _body.Get()) body->SetKinematic(false);
    TakeSelectedKindLayer();
}

}  // namespace puzzle
