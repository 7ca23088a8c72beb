/*
 * Moves the tube with the finger and carries the coins its mouth reports. Pressing the hold area
 * lays out fresh spots and switches the volumes and the vacuum on; each ObjectVacuumed event then
 * parents one coin to the tube and tweens it to the next free spot. Letting go switches everything
 * off and releases the held coins. The spot index and the list of held coins grow together and are
 * reset together in ReleaseAll.
 */
#include "minigames/puzzle/coinsort/tube_controller.hpp"

#include <algorithm>
#include <cmath>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "minigames/puzzle/coinsort/collectible_object.hpp"
#include "minigames/puzzle/coinsort/vacuum.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/trigger_volume.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tweens.hpp"

namespace puzzle {

using platform::Vec3;

void TubeController::Init() {
    _collectibleRadius = COLLECTIBLE_RADIUS;
    _tubRadius = TUB_RADIUS;
    _collectibleHeight = COLLECTIBLE_HEIGHT;
    const platform::TriggerVolume* inside = _scene.insideTrigger.Get();
    // Without the trigger the height is zero, which gives no levels and no spots, so the tube
    // accepts no coins.
    _tubeHeight = TUBE_HEIGHT_SHARE * (inside ? inside->shape().height : 0.0f);
    // Rounded up so a partial level still counts: an inside height of 1.0 gives 0.85, and 0.85 /
    // 0.03 = 28.3 becomes 29 levels, or 174 spots.
    _spotLevelCount = static_cast<int>(std::ceil(_tubeHeight / _collectibleHeight));
    if (!inside) platform::Log::Error("tube has no inside trigger volume");

    _subscriptions.Clear();
    if (Vacuum* vacuum = _scene.vacuum.Get()) vacuum->Init();
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) {
        _subscriptions += hub->ObjectVacuumed.Add([this](CollectibleObject& c) { OnObjectVacuumed(c); });
        _subscriptions += hub->VacuumButtonPointerDown.Add([this] { EnableVacuum(); });
        _subscriptions += hub->VacuumButtonPointerUp.Add([this] { DisableVacuum(); });
        _subscriptions += hub->VacuumTypeChanged.Add([this](CollectibleType kind) { OnVacuumTypeChanged(kind); });
    } else {
        platform::Log::Error("tube found no coin sort event manager");
    }
    if (core::InputController* input = core::InputController::Instance())
        _subscriptions += input->TouchMoved.Add([this](platform::Vec2 position) {
            const Vacuum* vacuum = _scene.vacuum.Get();
            // Moves made while the vacuum is off are not tracked; EnableVacuum takes a new
            // starting position instead.
            if (!vacuum || !vacuum->IsEnabled) return;
            Move(position);
            // Updated after Move, which needs the previous position to work out the finger's
            // travel.
            _lastInputPos = position;
        });
    SetVolumesEnabled(false);
    InitializeSpots();
}

bool TubeController::sucking() const {
    const Vacuum* vacuum = _scene.vacuum.Get();
    return vacuum && vacuum->IsEnabled;
}

void TubeController::InitializeSpots() {
    _vacuumedObjectSpots.clear();
    _spotIndex = 0;
    // Coins touch the wall from inside: 0.1883 - 0.0616 = 0.1267. Six spots 60 degrees apart lie
    // that same distance from each other, just over a coin's diameter of 0.1231, so neighbours do
    // not overlap.
    const float ring = _tubRadius - _collectibleRadius;
    Vec3 offsets[RING_SPOTS];
    for (int k = 0; k < RING_SPOTS; ++k)
        offsets[k] = platform::AngleAxis(60.0f * static_cast<float>(k), {0, 1, 0}) * Vec3(0, 0, 1) * ring;
    for (int i = 0; i < _spotLevelCount; ++i) {
        // One random turn per level, shared by its six spots, varies the stack without changing
        // the spacing within a ring. Level i sits i coin heights below the first, so the spots
        // fill from the top down.
        const platform::Quat turn = platform::AngleAxis(platform::Random::Range(0.0f, 360.0f), {0, 1, 0});
        for (const Vec3& offset : offsets)
            _vacuumedObjectSpots.push_back(turn * offset - Vec3(0, _collectibleHeight * static_cast<float>(i), 0));
    }
    _vacuumedObjects.reserve(_vacuumedObjectSpots.size());
}

void TubeController::SetVolumesEnabled(bool enabled) {
    if (platform::TriggerVolume* inside = _scene.insideTrigger.Get()) inside->SetEnabled(enabled);
    if (platform::RigidBody* solid = _scene.tubeCollider.Get()) solid->SetEnabled(enabled);
}

void TubeController::EnableVacuum() {
    // Resets the spot index to zero, so it relies on the previous hold having ended in ReleaseAll;
    // coins still held would share spots with new ones.
    InitializeSpots();
    SetVolumesEnabled(true);
    if (Vacuum* vacuum = _scene.vacuum.Get()) vacuum->Enable();
    // Starting from the current finger position keeps the first move from jumping by the distance
    // travelled since the last hold.
    if (core::InputController* input = core::InputController::Instance()) _lastInputPos = input->GetInputPosition();
}

void TubeController::DisableVacuum() {
    // The solid volume goes off before the coins get their physics back, so they do not drop
    // against an enabled tube.
    SetVolumesEnabled(false);
    if (Vacuum* vacuum = _scene.vacuum.Get()) vacuum->Disable();
    ReleaseAll();
}

void TubeController::Move(platform::Vec2 position) {
    platform::Transform& t = transform();
    const float step = _scene.movementSpeed * platform::Time::deltaTime();
    Vec3 p = t.position() + t.right() * ((position.x - _lastInputPos.x) * step) +
             t.forward() * ((position.y - _lastInputPos.y) * step);
    p.x = std::clamp(p.x, -MOVEMENT_LIMIT_X, MOVEMENT_LIMIT_X);
    p.z = std::clamp(p.z, -MOVEMENT_LIMIT_Z, MOVEMENT_LIMIT_Z);
    t.SetPosition(p);
}

void TubeController::OnObjectVacuumed(CollectibleObject& coin) {
    // A full tube leaves the coin where it lies: there is no spot past the last.
    if (_spotIndex >= static_cast<int>(_vacuumedObjectSpots.size()) || !coin.isLoose()) return;
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
    _vacuumedObjects.emplace_back(&coin);
    coin.Collect();
    if (platform::GameObject* parent = _scene.vacuumedObjectsParent.Get())
        coin.transform().SetParent(&parent->transform(), true);
    // Comes after the parenting, because the spots are local positions under that parent.
    SendToNextSpot(coin);
}

// Indexes the spots unchecked; OnObjectVacuumed has already made sure that one is free.
void TubeController::SendToNextSpot(CollectibleObject& coin) {
    platform::Transform& t = coin.transform();
    platform::Rotate(t, HELD_EULER, TURN_DURATION);
    platform::LocalMove(t, _vacuumedObjectSpots[static_cast<std::size_t>(_spotIndex)], SPOT_MOVE_DURATION)
        .SetEase(platform::Ease::OutBounce);
    _spotIndex += 1;
}

void TubeController::ReleaseAll() {
    for (platform::Ref<CollectibleObject>& ref : _vacuumedObjects) {
        CollectibleObject* coin = ref.Get();
        if (!coin) continue;
        coin->transform().SetParent(nullptr, true);
        // A coin dropped before its 0.5 s move ends would otherwise still be pulled towards its
        // spot.
        platform::KillTweensOf(coin->gameObject());
        coin->Release();
        // Loose again: the layer of the selected kind (its own kind unlocks it).
        coin->TakeSelectedKindLayer();
    }
    _vacuumedObjects.clear();
    _spotIndex = 0;
}

const std::string& TubeController::MaterialOf(CollectibleType kind) const {
    switch (kind) {
        case CollectibleType::Silver: return _scene.matSilver;
        case CollectibleType::Gold: return _scene.matGold;
        case CollectibleType::Euro: return _scene.matEuro;
        case CollectibleType::Yen: return _scene.matYen;
    }
    return _scene.matSilver;
}

void TubeController::OnVacuumTypeChanged(CollectibleType kind) {
    if (platform::Visual* look = _scene.renderer.Get()) look->SetMaterial(MaterialOf(kind));
}

}  // namespace puzzle
