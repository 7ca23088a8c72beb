#include "minigames/desk/login/login_player.hpp"

#include <cctype>
#include <string>

#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace desk {
namespace {

constexpr int FINGER = 0;
constexpr const char* SCREEN = "LoginCanvas/ComputerScreen";
constexpr const char* KEYPAD = "KeyPad";
// The login button has popped up to its full size.
constexpr float BUTTON_SHOWN_SCALE = 0.78f;

const platform::GameObject* Shown(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = world.FindPath(path);
    return g && g->activeInHierarchy() ? g : nullptr;
}

std::optional<std::string> ShownText(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = Shown(world, path);
    const platform::Text* text = g ? g->GetComponent<platform::Text>() : nullptr;
    if (!text) return std::nullopt;
    return text->PlainText();
}

bool IsCode(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Where a point of the world is on screen; none when it is behind the camera or off screen.
std::optional<platform::Vec2> OnScreen(const platform::Vec3& p) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 s = camera->WorldToScreenPoint(p);
    if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        s.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return platform::Vec2(s.x, s.y);
}

const platform::GameObject* FindLabelled(const platform::Transform& t, const std::string& label) {
    for (const platform::Transform* child : t.children()) {
        const platform::GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (const auto* v = g.GetComponent<platform::Visual>(); v && v->IsDrawn() && v->label() == label) return &g;
        if (const platform::GameObject* found = FindLabelled(*child, label)) return found;
    }
    return nullptr;
}

// The key carrying that label, where it shows on screen.
std::optional<platform::Vec2> KeyOnScreen(const platform::World& world, const std::string& label) {
    const platform::GameObject* pad = world.Find(KEYPAD);
    const platform::GameObject* key = pad ? FindLabelled(pad->transform(), label) : nullptr;
    if (!key) return std::nullopt;
    return OnScreen(key->transform().position());
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeLoginPlayer() { return std::make_unique<LoginPlayer>(); }

void LoginPlayer::Tap(platform::ScriptedTouchSource& touches, platform::Vec2 at) {
    touches.Down(FINGER, at);
    _lift = at;
}

void LoginPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    if (_lift) {
        touches.Up(FINGER, *_lift);
        _lift.reset();
        return;
    }
    const std::string screen(SCREEN);
    const bool loading = Shown(world, screen + "/pageLoading") != nullptr;
    if (_phase != Phase::Done && Shown(world, screen + "/pageAccount")) {
        _phase = Phase::Done;
        return;
    }
    switch (_phase) {
        case Phase::WaitingForLogin: {
            if (Shown(world, screen + "/pageCaptcha")) {
                _phase = Phase::WaitingForCaptcha;
                return;
            }
            const platform::GameObject* button = Shown(world, screen + "/pageLogin/buttonLogin");
            if (!button || loading) return;
            // The button has popped up once it is full size and has stopped growing.
            const float scale = button->transform().localScale().x;
            const bool grown = scale >= BUTTON_SHOWN_SCALE && scale == _buttonScaleWas;
            _buttonScaleWas = scale;
            if (!grown) return;
            // Tapped, and nothing came of it yet: give the screen a moment before tapping again.
            if (_waited > 0) {
                --_waited;
                return;
            }
            if (const auto* rect = button->GetComponent<platform::RectTransform>()) {
                Tap(touches, rect->ScreenCenter());
                ++_loginTaps;
                _waited = PATIENCE_FRAMES;
            }
            return;
        }
        case Phase::WaitingForCaptcha: {
            const std::optional<std::string> code = ShownText(world, screen + "/pageCaptcha/textCaptchaText");
            const std::optional<platform::Vec2> enter = KeyOnScreen(world, "ENTER");
            if (!code || !IsCode(*code) || !enter || loading) return;
            // The keypad has come to rest when its keys stay put from one look to the next.
            const bool resting = _keyWasAt && glm::length(*_keyWasAt - *enter) < 0.5f;
            _keyWasAt = enter;
            if (!resting) return;
            _code = *code;
            _typed = 0;
            _waited = 0;
            // Something left in the input from before is cleared first.
            if (!ShownText(world, screen + "/pageCaptcha/textCaptchaInput").value_or("").empty()) {
                if (const auto clear = KeyOnScreen(world, "CLEAR")) Tap(touches, *clear);
                return;
            }
            ++_attempts;
            _phase = Phase::Typing;
            return;
        }
        case Phase::Typing: {
            const std::string input = ShownText(world, screen + "/pageCaptcha/textCaptchaInput").value_or("");
            if (input.size() == _typed + 1 && input.compare(0, input.size(), _code, 0, input.size()) == 0) {
                ++_typed;  // the digit tapped has shown
                _waited = 0;
            } else if (input.size() != _typed || input.compare(0, input.size(), _code, 0, input.size()) != 0) {
                // A stray key or a cleared input: start this code over.
                _keyWasAt.reset();
                _phase = Phase::WaitingForCaptcha;
                return;
            } else if (_waited > 0) {
                --_waited;  // a tap that did not show is tried again once the patience runs out
                return;
            }
            if (_typed == _code.size()) {
                if (const auto enter = KeyOnScreen(world, "ENTER")) {
                    Tap(touches, *enter);
                    ++_keyTaps;
                    _waited = PATIENCE_FRAMES;
                    _phase = Phase::Confirming;
                }
                return;
            }
            if (const auto key = KeyOnScreen(world, std::string(1, _code[_typed]))) {
                Tap(touches, *key);
                ++_keyTaps;
                _waited = PATIENCE_FRAMES;
            }
            return;
        }
        case Phase::Confirming: {
            // A wrong code clears the input; the account page (checked above) means it was right.
            const std::string input = ShownText(world, screen + "/pageCaptcha/textCaptchaInput").value_or("");
            if (input.empty() || --_waited <= 0) {
                _keyWasAt.reset();
                _phase = Phase::WaitingForCaptcha;
            }
            return;
        }
        case Phase::Done: return;
    }
}

}  // namespace desk
