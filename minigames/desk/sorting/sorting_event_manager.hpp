#pragma once
#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {

// The Sorting scene's hub. When it wakes it becomes the current Instance; its listeners die
// with it and its scene.
class SortingEventManager final : public platform::Component {
public:
    // The current scene's hub, or null when no Sorting scene is loaded.
    static SortingEventManager* Instance() { return _instance.Get(); }

    // The last bill of a stack has been sent into the drawer.
    platform::Event<> MoneyStackPlacedInDrawer;
    // The money case has finished opening.
    platform::Event<> MoneyCaseOpened;

protected:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    inline static platform::Ref<SortingEventManager> _instance;
};

}  // namespace desk
