#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace desk {

class RobberController;
class RobberyCashierController;
class RobberyCustomerController;
class RobberyPoliceController;

// The Robbery task: a masked robber holds up the hall while the cashier presses the desk's
// silent-alarm buttons one by one, each only while the robber's gaze is off it. The last
// press sets off the alarm; the police take him away and the crowd cheers. No failure, no
// timer.
class RobberyController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Save The Bank";
    static constexpr double COMPLETION_DELAY = 2.0;

    // Scene data: the scene's own controllers, made before this one, and the confetti.
    struct SceneData {
        platform::Ref<RobberyCashierController> cashier;
        platform::Ref<RobberyCustomerController> customers;
        platform::Ref<RobberController> robber;
        platform::Ref<RobberyPoliceController> cop;
        platform::Ref<platform::ParticleSystem> confetti;
    };
    explicit RobberyController(SceneData data) : _scene(std::move(data)) {}

    void OnAlarmGoesOff();
    void OnPoliceCapturedTheRobber();

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    platform::Routine Complete();

    SceneData _scene;
    bool _started = false;
    bool _completing = false;
};

}  // namespace desk
