#pragma once
#include <vector>

#include "platform/event/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace desk {

// What the signing canvas needs of a scene that signs papers: an event to say a signature is
// done. Each such scene's hub is a SignHub (through SignSceneHub), so the canvas reaches the
// loaded scene's hub without knowing which scene that is. Only one scene is loaded at a
// time; the hub that woke last is the current one, and an unloaded scene's hub is none.
class SignHub : public platform::Component {
public:
    // The loaded signing scene's hub, or null when none is loaded.
    static SignHub* Current();

    // Raised by the canvas alone, when the finger lifts after a stroke that touched it.
    platform::Event<> SignCompleted;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // In waking order; hubs that have ended are dropped as they are met.
    inline static std::vector<platform::Ref<SignHub>> _hubs;
};

// The base of a signing scene's hub: it is its class's static Instance and the current
// SignHub from the moment it wakes until its scene ends.
template <class Derived>
class SignSceneHub : public SignHub {
public:
    static Derived* Instance() { return _instance.Get(); }

protected:
    void Awake() final {
        SignHub::Awake();
        _instance = static_cast<Derived*>(this);
    }
    void OnDestroy() final {
        if (_instance.Get() == static_cast<Derived*>(this)) _instance.Reset();
        SignHub::OnDestroy();
    }

private:
    inline static platform::Ref<Derived> _instance;
};

}  // namespace desk
