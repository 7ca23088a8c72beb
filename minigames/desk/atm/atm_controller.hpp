#pragma once
#include "core/data/pref_keys.hpp"
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace desk {

class ATMCustomerController;
class ATMMachineController;
class ATMUIController;

// The ATM task: the player swipes the customer's card into the machine, types the PIN the
// screen shows, then runs the customer's process (withdraw an amount, sign and cash a check,
// or feed in a deposit) until the machine pays out or takes the deposit. It cannot be lost:
// a wrong entry is cleared and a short deposit is tried again.
class ATMController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT_INSERT_CARD = "Insert the Card";
    static constexpr const char* HINT_DEPOSIT = "Use the ATM";
    static constexpr const char* KEY_TUTORIAL = core::prefs::KEY_ATM_TUTORIAL;
    static constexpr double COMPLETION_DELAY = 2.0;

    struct SceneData {
        platform::Ref<ATMCustomerController> customer;
        platform::Ref<ATMMachineController> machine;
        platform::Ref<ATMUIController> ui;
        platform::Ref<platform::ParticleSystem> confetti;
    };
    explicit ATMController(SceneData data) : _scene(std::move(data)) {}

    void OnCardInserted();
    void OnCustomerTurnedToAtm();
    void OnTaskCompleted();
    void OnATMRetryButtonPressed();
    void OnInsertingStarted();
    void OnCheckReadyForInsert();

    bool showTutorial() const { return _showTutorial; }
    bool started() const { return _started; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    platform::Routine CelebrateAndComplete();

    SceneData _scene;
    bool _showTutorial = false;
    bool _started = false;
    bool _completing = false;
};

}  // namespace desk
