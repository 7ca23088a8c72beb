#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace puzzle {

// The Break scene's hub. One lives in the scene; when it wakes it becomes the current
// Instance, and its listeners die with it.
class BreakEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no Break scene is loaded.
    static BreakEventManager* Instance() { return _instance.Get(); }

    platform::Event<> TaskCompleted;
    platform::Event<> GameOver;
    platform::Event<> LevelCompleted;
    platform::Event<> AvatarReachedToCenter;
    platform::Event<> AvatarDeathAnimationCompleted;
    platform::Event<> EnemyPassed;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<BreakEventManager> _instance;
};

}  // namespace puzzle
