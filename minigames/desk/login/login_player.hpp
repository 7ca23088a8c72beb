#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace desk {

// Plays the Login task as a person would: it taps the login button once it has popped up,
// waits for the keypad to come to rest, reads the captcha off the screen and types it key by
// key, watching each digit appear in the input, then presses Enter. Should the input be
// cleared instead of the account opening, it reads the code again and types it afresh.
class LoginPlayer final : public core::TaskPlayer {
public:
    // Frames to wait for something on screen to answer a touch before trying again.
    static constexpr int PATIENCE_FRAMES = 45;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int loginTaps() const { return _loginTaps; }
    int keyTaps() const { return _keyTaps; }
    int attempts() const { return _attempts; }
    bool accountShown() const { return _phase == Phase::Done; }

private:
    enum class Phase { WaitingForLogin, WaitingForCaptcha, Typing, Confirming, Done };

    // Down on this step, up on the next.
    void Tap(platform::ScriptedTouchSource& touches, platform::Vec2 at);

    Phase _phase = Phase::WaitingForLogin;
    std::optional<platform::Vec2> _lift;  // a finger is down here and comes up next step
    std::string _code;
    std::size_t _typed = 0;
    std::optional<platform::Vec2> _keyWasAt;
    float _buttonScaleWas = 0;
    int _waited = 0;
    int _loginTaps = 0;
    int _keyTaps = 0;
    int _attempts = 0;
};

std::unique_ptr<core::TaskPlayer> MakeLoginPlayer();

}  // namespace desk
