/*
 * Keeps the awake hubs as a stack: Awake pushes, OnDestroy removes, and Current pops dead or
 * ending hubs off the back until it meets a live one.
 */
#include "minigames/desk/signature/sign_hub.hpp"

#include <algorithm>

namespace desk {

SignHub* SignHub::Current() {
    while (!_hubs.empty()) {
        SignHub* hub = _hubs.back().Get();
        if (hub && !hub->destroyPending()) return hub;
        _hubs.pop_back();
    }
    return nullptr;
}

void SignHub::Awake() {
    std::erase_if(_hubs, [](const platform::Ref<SignHub>& hub) { return !hub.Get(); });
    _hubs.push_back(this);
}

void SignHub::OnDestroy() {
    std::erase_if(_hubs, [this](const platform::Ref<SignHub>& hub) { return !hub.Get() || hub.Get() == this; });
}

}  // namespace desk
