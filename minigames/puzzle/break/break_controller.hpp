#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace puzzle {

class BreakGameController;

// The Break task: the clerk plays a jump-and-run on the break screen. Reaching the flag wins
// the task; touching an enemy shows the failure page, from which retry reloads the scene.
class BreakController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Take a Break";
    static constexpr double COMPLETION_DELAY = 2.0;

    explicit BreakController(platform::Ref<BreakGameController> gameController)
        : _gameController(std::move(gameController)) {}

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    void OnTaskCompleted();
    platform::Routine CompleteAfterDelay();

    platform::Ref<BreakGameController> _gameController;
    bool _started = false;
};

}  // namespace puzzle
