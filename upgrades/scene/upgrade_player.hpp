#pragma once
#include <memory>
#include <string>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace upgrades {

// Goes through the upgrade scene as a person in a hurry would: declines the first-visit
// offer, collects a waiting offline reward, and leaves through the back button, so that
// autoplay never stays in the scene.
class UpgradePlayer final : public core::TaskPlayer {
public:
    // Frames to let the screen answer a tap before looking again.
    static constexpr int SETTLE_FRAMES = 6;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int taps() const { return _taps; }
    const std::string& lastTapped() const { return _lastTapped; }

private:
    void Tap(const std::string& name, platform::Vec2 at, platform::ScriptedTouchSource& touches);

    bool _fingerDown = false;
    platform::Vec2 _fingerAt{0, 0};
    int _settle = 0;
    bool _claimed = false;
    int _taps = 0;
    std::string _lastTapped;
};

std::unique_ptr<core::TaskPlayer> MakeUpgradePlayer();

}  // namespace upgrades
