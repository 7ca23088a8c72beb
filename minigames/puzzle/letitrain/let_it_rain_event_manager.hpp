#pragma once
#include "minigames/puzzle/letitrain/throw_source.hpp"
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace puzzle {

// The Let it rain scene's hub. When it wakes it becomes the current Instance, replacing the
// previous scene's; its listeners die with it.
class LetItRainEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no Let it rain scene is loaded.
    static LetItRainEventManager* Instance() { return _instance.Get(); }

    platform::Event<> MoneyGunActivated;
    platform::Event<> MoneyGunDeactivated;
    platform::Event<int> MoneyGunStarted;  // gun shots to come
    platform::Event<ThrowSource> MoneyThrown;
    platform::Event<float> TimerUpdated;  // time left as a fraction of the game's length

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<LetItRainEventManager> _instance;
};

}  // namespace puzzle
