#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {

class CountSortMoneyStack;

// The Count sort scene's hub. When it wakes it becomes the current Instance, replacing the
// previous scene's; its listeners die with it.
class CountSortEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no Count sort scene is loaded.
    static CountSortEventManager* Instance() { return _instance.Get(); }

    platform::Event<CountSortMoneyStack&> StackClosed;  // a counted stack's band has closed
    platform::Event<> AllStacksPlaced;                  // every counted stack is on its desk spot
    platform::Event<> CountButtonPressed;               // the player pressed the machine's button
    platform::Event<> StackSorted;                      // a stack has landed in its drawer slot

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<CountSortEventManager> _instance;
};

}  // namespace desk
