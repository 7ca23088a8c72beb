#pragma once
#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class GameObject;
class RigidBody;
class TriggerVolume;
}  // namespace platform

namespace puzzle {

// The tube's mouth: while switched on it catches the loose coins of its kind that come into
// its volume (coins on the locked layer never reach it).
class Vacuum final : public platform::Component {
public:
    struct SceneData {
        platform::Ref<platform::GameObject> tubeBottom;  // closes the tube while it sucks
        platform::Ref<platform::TriggerVolume> trigger;
    };
    explicit Vacuum(SceneData data) : _scene(std::move(data)) {}

    bool IsEnabled = false;
    CollectibleType vacuumType() const { return _vacuumType; }

    void Init();
    void Enable();
    void Disable();

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnBodyEntered(platform::RigidBody& body);

    SceneData _scene;
    CollectibleType _vacuumType = CollectibleType::Silver;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
