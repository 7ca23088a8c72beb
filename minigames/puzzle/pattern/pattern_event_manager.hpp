#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace puzzle {

// The pattern drawing scene's hub, shared with its inbox. One lives in the scene; when it
// wakes it becomes the current Instance, and its listeners end with it.
class PatternEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no pattern drawing scene is loaded.
    static PatternEventManager* Instance() { return _instance.Get(); }

    platform::Event<> PatternSolved;
    platform::Event<bool> EmailDone;  // the email was handled correctly
    platform::Event<> TaskCompleted;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<PatternEventManager> _instance;
};

}  // namespace puzzle
