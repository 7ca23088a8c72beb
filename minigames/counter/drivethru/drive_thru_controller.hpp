#pragma once
#include "minigames/counter/kit/counter_scene_controller.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/object.hpp"

namespace platform {
class ParticleSystem;
}

namespace counter {

class DriveThruCashierController;
class DriveThruCustomerController;
class DriveThruUIController;

// The Drive-thru task: cars come to the window one after another; for each the player signs
// the check the tube brings in and pays its amount out through the tube. It cannot be failed
// and is won as soon as the last car has been paid.
class DriveThruController final : public CounterSceneController {
public:
    static constexpr const char* HINT = "Drive Thru Banking";

    // Scene data: the scene's own controllers, made before this one, and the confetti.
    struct SceneData {
        platform::Ref<DriveThruCashierController> cashier;
        platform::Ref<DriveThruCustomerController> customers;
        platform::Ref<DriveThruUIController> ui;
        platform::Ref<platform::ParticleSystem> confetti;
    };
    explicit DriveThruController(SceneData data) : _scene(std::move(data)) {}

    void Init();
    void OnAllCustomersServed();

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    SceneData _scene;
    bool _completing = false;
    platform::Subscription _allServed;
};

}  // namespace counter
