#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"

namespace platform {
class ParticleSystem;
}

namespace counter {

class StampCardsController;
class StampCashierController;
class StampCustomerController;
class StampUIController;

// The Stamp task: customers show an ID and a check; the player swipes right to approve a
// check in the customer's own name and left to reject one made out to somebody else. A wrong
// decision costs one unit of currency; the task ends when the last customer has left.
class StampController final : public core::TaskSceneController {
public:
    static constexpr const char* PREFKEY_TUTORIAL = "TutorialCompleted";
    static constexpr const char* HINT = "Verify The Customers";

    // Scene data, all of the scene's own controllers, made before this one.
    struct SceneData {
        platform::Ref<StampCustomerController> customers;
        platform::Ref<StampUIController> ui;
        platform::Ref<StampCashierController> cashier;
        platform::Ref<StampCardsController> cards;
        // Played when the last customer has left; the task is reported at once all the same.
        platform::Ref<platform::ParticleSystem> completionEffect;
    };
    explicit StampController(SceneData data) : _scene(std::move(data)) {}

    bool isTutorialRound = false;

    void OnCustomerServed(bool isSuccessful);
    void OnLevelCompleted();

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    void InitControllers();

    SceneData _scene;
};

}  // namespace counter
