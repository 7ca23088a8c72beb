/*
 * Init only stores the callback; the next Late phase marks the SDK initialised and then runs it.
 */
#include "services/analytics/local_social_sdk.hpp"

namespace services {

void LocalSocialSdk::Init(std::function<void()> onInitComplete) { _pendingInit = std::move(onInitComplete); }

void LocalSocialSdk::OnPhase(platform::FramePhase phase, platform::World&) {
    if (phase != platform::FramePhase::Late || !_pendingInit) return;
    // Emptied before the call, so a callback that calls Init again keeps its new request.
    std::function<void()> done = std::move(_pendingInit);
    _pendingInit = nullptr;
    _initialised = true;
    done();
}

}  // namespace services
