#pragma once
#include <string>
#include <vector>

#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class RigidBody;
class Transform;
class TriggerVolume;
class Visual;
}  // namespace platform

namespace puzzle {

class CollectibleObject;
class Vacuum;

// The suction tube. While the hold area is held it follows the finger over the bowl, its
// solid volume pushes the coins it does not catch aside and its mouth takes coins of the
// selected kind, stacking them in rings up the tube; letting go drops them all at once.
class TubeController final : public platform::Component {
public:
    static constexpr float MOVEMENT_LIMIT_X = 1.0f;
    static constexpr float MOVEMENT_LIMIT_Z = 2.3f;
    static constexpr float COLLECTIBLE_RADIUS = 0.06156725f;
    static constexpr float TUB_RADIUS = 0.1882655f;
    static constexpr float COLLECTIBLE_HEIGHT = 0.03f;
    static constexpr float TUBE_HEIGHT_SHARE = 0.85f;
    static constexpr int RING_SPOTS = 6;
    static constexpr float TURN_DURATION = 0.2f;
    static constexpr float SPOT_MOVE_DURATION = 0.5f;
    static constexpr platform::Vec3 HELD_EULER{90, 0, 0};

    struct SceneData {
        platform::Ref<platform::TriggerVolume> insideTrigger;
        platform::Ref<platform::RigidBody> tubeCollider;
        platform::Ref<Vacuum> vacuum;
        platform::Ref<platform::GameObject> vacuumedObjectsParent;
        float movementSpeed = 0;
        // Material names showing each kind on the tube.
        std::string matSilver, matGold, matEuro, matYen;
        platform::Ref<platform::Visual> renderer;
    };
    explicit TubeController(SceneData data) : _scene(std::move(data)) {}

    void Init();
    void EnableVacuum();
    void DisableVacuum();
    void Move(platform::Vec2 position);
    void ReleaseAll();

    void OnObjectVacuumed(CollectibleObject& coin);
    void OnVacuumTypeChanged(CollectibleType kind);

    float tubeHeight() const { return _tubeHeight; }
    int spotLevelCount() const { return _spotLevelCount; }
    std::size_t capacity() const { return _vacuumedObjectSpots.size(); }
    int spotIndex() const { return _spotIndex; }
    const std::vector<platform::Vec3>& vacuumedObjectSpots() const { return _vacuumedObjectSpots; }
    std::size_t heldCount() const { return _vacuumedObjects.size(); }
    bool sucking() const;

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void InitializeSpots();
    void SendToNextSpot(CollectibleObject& coin);
    void SetVolumesEnabled(bool enabled);
    const std::string& MaterialOf(CollectibleType kind) const;

    SceneData _scene;
    platform::Vec2 _lastInputPos{0, 0};
    int _spotIndex = 0;
    std::vector<platform::Vec3> _vacuumedObjectSpots;
    float _collectibleRadius = 0;
    float _tubRadius = 0;
    float _collectibleHeight = 0;
    float _tubeHeight = 0;
    int _spotLevelCount = 0;
    std::vector<platform::Ref<CollectibleObject>> _vacuumedObjects;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
