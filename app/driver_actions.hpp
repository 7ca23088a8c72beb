#pragma once
#include <functional>
#include <vector>

#include "platform/object/world.hpp"

namespace app {

// Runs the driver's device events (a click, going to the background) inside a frame, after
// the touches and their UI events, so game code sees them as it would on a phone.
class DriverActions final : public platform::WorldSystem {
public:
    int Order() const override { return -80; }
    void Queue(std::function<void()> action) { _queue.push_back(std::move(action)); }
    void OnPhase(platform::FramePhase phase, platform::World&) override {
        if (phase != platform::FramePhase::Input || _queue.empty()) return;
        std::vector<std::function<void()>> now;
        now.swap(_queue);
        for (auto& action : now) action();
    }

private:
    std::vector<std::function<void()>> _queue;
};

}  // namespace app
