#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Animator;
class ParticleSystem;
}  // namespace platform

namespace desk {

class MoneyCaseController;
class SortingCashierController;

// The Sorting task: a money case opens on the desk and the player drags every colour stack
// into the drawer compartment of its colour. There is no failure and no timer; the task is
// won once the last stack's bills are all in the drawer.
class SortingGameController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Sort The Money";
    static constexpr double COMPLETION_DELAY = 1.0;

    // Scene data: the scene's own objects, made before this one.
    struct SceneData {
        platform::Ref<MoneyCaseController> moneyCase;
        platform::Ref<SortingCashierController> cashier;
        platform::Ref<platform::ParticleSystem> confetti;
        // Switched off in the scene until the task begins.
        platform::Ref<platform::Animator> animatorMoneyCase;
        platform::Ref<platform::Animator> animatorDrawer;
    };
    explicit SortingGameController(SceneData data) : _scene(std::move(data)) {}

    // How many stacks the case holds at a difficulty: floor(d x 4) + 4.
    static int StackAmount(float difficulty);

    void OnMoneyCaseOpened();
    void OnMoneyStackPlacedInDrawer();

    int activeSlotAmount() const { return _activeSlotAmount; }
    bool started() const { return _started; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    platform::Routine Complete();

    SceneData _scene;
    int _activeSlotAmount = 0;
    bool _started = false;
    bool _completing = false;
    platform::Subscriptions _sceneHub;
};

}  // namespace desk
