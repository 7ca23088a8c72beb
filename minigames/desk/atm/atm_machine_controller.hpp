#pragma once
#include "minigames/desk/atm/atm_process_type.hpp"
#include "minigames/desk/keypad/key_pad_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace desk {

class ATMCustomerController;
class ATMDisplayController;
class ATMKeyboardController;

// The machine's logic: it checks the PIN and the amounts typed on its keypad against the
// customer's request, runs the customer's process, and pays out.
class ATMMachineController final : public platform::Component {
public:
    static constexpr double INVALID_ENTRY_DELAY = 0.5;
    static constexpr double PAY_OUT_DURATION = 2.0;
    static constexpr double PAY_OUT_STEP = 0.05;

    struct SceneData {
        platform::Ref<ATMDisplayController> display;
        platform::Ref<ATMKeyboardController> keyboard;
        // Played at the cash slot while paying out.
        platform::Ref<platform::ParticleSystem> cashParticles;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init(ATMCustomerController& customer);
    // Shows the process's first page and tells the customer it has begun.
    void StartProcess();
    void Restart() { StartProcess(); }

    void OnKeyPadButtonPressed(KeyPadType key);
    void OnEntryCompleted();
    void OnCheckInserted();

    ATMProcessType currentProcess() const { return _currentProcess; }
    int amount() const { return _amount; }
    int pinCode() const { return _pinCode; }
    // The right amount was entered: the machine is paying out, or has.
    bool payingOut() const { return _payingOut; }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void VerifyEntry();
    platform::Routine InvalidEntry();
    platform::Routine PayOut();
    void DisableEnterKey();

    SceneData _scene;
    ATMProcessType _currentProcess = ATMProcessType::Check;
    int _amount = 0;
    int _pinCode = 0;
    bool _payingOut = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace desk
