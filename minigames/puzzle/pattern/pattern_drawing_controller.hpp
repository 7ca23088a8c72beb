#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace puzzle {

class InboxController;
class PatternController;
class PatternDrawingUIController;

// The PatternDrawing task: unlock the phone by drawing its pattern, then clear the inbox by
// archiving the genuine emails and deleting the phishing ones.
class PatternDrawingController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Unlock Your Phone";
    static constexpr int BONUS_DEPOSIT_AMOUNT = 500;
    static constexpr float TASK_COMPLETED_DELAY = 1.0f;

    // Scene data, the scene's own controllers, made before this one.
    struct SceneData {
        platform::Ref<PatternController> patternController;
        platform::Ref<InboxController> inbox;
        platform::Ref<PatternDrawingUIController> uiController;
    };
    explicit PatternDrawingController(SceneData data) : _scene(std::move(data)) {}

    void OnPatternSolved();
    void OnTaskCompleted();

    bool patternSolved() const { return _patternSolved; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    platform::Routine CompleteAfterDelay();

    SceneData _scene;
    bool _started = false;
    bool _patternSolved = false;
    bool _completing = false;
};

}  // namespace puzzle
