#pragma once
#include <functional>

#include "platform/object/world.hpp"

namespace services {

// The social SDK, local: it only counts app activations; initialisation ends on the next
// frame with success.
class LocalSocialSdk final : public platform::WorldSystem {
public:
    static LocalSocialSdk& Of(platform::World& world) { return world.System<LocalSocialSdk>(); }

    bool IsInitialized() const { return _initialised; }
    void Init(std::function<void()> onInitComplete);
    void ActivateApp() { ++_activations; }
    void SetAutoLogAppEventsEnabled(bool enabled) { _autoLog = enabled; }

    int activations() const { return _activations; }
    bool autoLogAppEvents() const { return _autoLog; }

    void OnPhase(platform::FramePhase phase, platform::World& world) override;

private:
    bool _initialised = false;
    bool _autoLog = true;
    int _activations = 0;
    std::function<void()> _pendingInit;
};

}  // namespace services
