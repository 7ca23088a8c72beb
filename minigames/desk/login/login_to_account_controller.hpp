#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace desk {

class LoginComputerController;

// The Login task: the password types itself, the player logs in, types the captcha on the
// keypad and the account receives a $500 deposit that is really added to the player's money.
// There is no failure and no timer; the task is won when the deposit has counted up.
class LoginToAccountController final : public core::TaskSceneController {
public:
    static constexpr int BONUS_DEPOSIT_AMOUNT = 500;
    static constexpr const char* HINT = "Login To Your Account";
    static constexpr double COMPLETION_DELAY = 2.0;

    // Scene data: the computer, made before this controller, and the closing confetti.
    struct SceneData {
        platform::Ref<LoginComputerController> computer;
        platform::Ref<platform::ParticleSystem> confetti;
    };
    explicit LoginToAccountController(SceneData data) : _scene(std::move(data)) {}

    void OnTaskCompleted();
    bool started() const { return _started; }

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
