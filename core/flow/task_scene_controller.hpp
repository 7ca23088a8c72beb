#pragma once
#include <string>

#include "core/flow/game_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"

namespace core {

// Base of a task scene's root controller: how a mini-game plugs into the flow.
//  - It subscribes to StartButtonPressed when created and begins play only on it.
//  - Everything it adds to the global hub goes into hubSubscriptions(), which ends with it,
//    so the hub never calls a scene that has been unloaded.
//  - It shows its one-line hint when play starts, raises TaskCompleted once on success and
//    shows the failure page on failure. It never loads a scene or changes the current game.
class TaskSceneController : public platform::Component {
public:
    bool taskCompleted() const { return _taskCompleted; }

protected:
    // Set-up of the derived scene, run when the controller is created.
    virtual void OnAwake() {}
    virtual void OnStartButtonPressed() = 0;

    void Awake() final;
    void OnDestroy() override;

    platform::Subscriptions& hubSubscriptions() { return _hubSubscriptions; }
    void ShowHint(const std::string& text);
    // Raises TaskCompleted; later calls do nothing.
    void CompleteTask();
    void FailTask();
    static GameType CurrentGame();

private:
    platform::Subscriptions _hubSubscriptions;
    bool _taskCompleted = false;
};

}  // namespace core
