#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace desk {

// The police officer: runs to the robber when the alarm goes off, aims, takes him, and walks
// out after him.
class RobberyPoliceController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_AIM = "Aim";
    static constexpr const char* TRIGGER_WALK = "Walk";
    static constexpr float RUN_DURATION = 2;
    static constexpr double AIM_DURATION = 1;
    static constexpr float TURN_DURATION = 0.5f;
    static constexpr float WALK_OUT_DURATION = 5;

    // Scene data: where he takes the robber, where he leaves, and his animator.
    struct SceneData {
        platform::Ref<platform::GameObject> targetRobber;
        platform::Ref<platform::GameObject> targetExit;
        platform::Ref<platform::Animator> animator;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init();
    void OnAlarmGoesOff();

private:
    platform::Routine Arrest();
    void SetTrigger(const char* trigger);

    SceneData _scene;
    bool _running = false;
    platform::Subscription _alarm;
};

}  // namespace desk
