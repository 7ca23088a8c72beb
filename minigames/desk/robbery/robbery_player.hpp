#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace desk {

// Plays the Robbery task as a person would: watches where the robber's gaze falls on the
// desk, and taps the raised alarm button while it glows green and the gaze is well away
// from it; then waits for the police.
class RobberyPlayer final : public core::TaskPlayer {
public:
    // How far, in reference pixels, the gaze's spot must be from a button before it is tapped.
    static constexpr float SAFE_PIXELS = 200;
    // Frames to wait for a tapped button to go down before trying again.
    static constexpr int PATIENCE_FRAMES = 40;

    struct ButtonView {
        platform::Vec2 screen{0, 0};
        bool lit = false;  // glowing green: it may be pressed
    };
    // The buttons on the desk, as they look now.
    static std::vector<ButtonView> ReadButtons(const platform::World& world);
    // Where the robber's gaze meets the desk, on screen; none once he no longer looks.
    static std::optional<platform::Vec2> ReadGaze(const platform::World& world);

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int taps() const { return _taps; }

private:
    enum class Phase { Looking, Watching };

    Phase _phase = Phase::Looking;
    int _waited = 0;
    int _taps = 0;
};

std::unique_ptr<core::TaskPlayer> MakeRobberyPlayer();

}  // namespace desk
