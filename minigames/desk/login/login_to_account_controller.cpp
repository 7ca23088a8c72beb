/*
 * Connects the scene's start and finish. The start button sets the computer going and shows the
 * hint, and the hub's completion event runs a short routine of confetti, a two-second wait and
 * then the task's completion. A flag guards each end, so a repeated press or event has no further
 * effect. Without a hub in OnAwake nothing subscribes.
 */
#include "minigames/desk/login/login_to_account_controller.hpp"

#include "minigames/desk/login/login_computer_controller.hpp"
#include "minigames/desk/login/login_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"

namespace desk {

void LoginToAccountController::OnAwake() {
    LoginEventManager* hub = LoginEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the LoginToAccount scene has no login event manager");
        return;
    }
    hubSubscriptions() += hub->TaskCompleted.Add([this] { OnTaskCompleted(); });
}

void LoginToAccountController::OnStartButtonPressed() {
    if (_started) {
        platform::Log::Warning("LoginToAccount: the start button was pressed again; the task is already on");
        return;
    }
    _started = true;
    if (LoginComputerController* computer = _scene.computer.Get()) computer->Init();
    else platform::Log::Error("the LoginToAccount scene has no computer");
    ShowHint(HINT);
}

void LoginToAccountController::OnTaskCompleted() {
    if (_completing) return;
    // Set before the routine starts, so a second event during the wait cannot queue another
    // finish.
    _completing = true;
    StartRoutine(Complete());
}

platform::Routine LoginToAccountController::Complete() {
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace desk
