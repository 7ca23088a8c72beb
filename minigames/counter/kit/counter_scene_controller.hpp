#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace counter {

class BankEventManager;

// The root controller of a counter scene that is started once, by the start button, and is
// won when the last customer has left: confetti, a heavy tap, a moment's pause, then done.
class CounterSceneController : public core::TaskSceneController {
public:
    static constexpr double COMPLETION_DELAY = 1.0;

    bool started() const { return _started; }

protected:
    // The scene's hub, or null with an error naming the scene.
    static BankEventManager* SceneHub(const char* sceneName);
    platform::Routine CelebrateAndComplete(platform::Ref<platform::ParticleSystem> confetti);

    bool _started = false;
};

}  // namespace counter
