#pragma once
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/sequence.hpp"

namespace platform {
class Image;
}

namespace puzzle {

class IBreakGameController;

// The break screen: loads one game from its templates, hosts it and flashes the screen at
// every touch.
class BreakGameController final : public platform::Component {
public:
    static constexpr const char* GAME_PATH = "Break/Prefabs/Games/Game_";
    static constexpr int GAME_COUNT = 1;
    static constexpr float TILT_ALPHA = 0.15f;
    static constexpr float TILT_IN_DURATION = 0.2f;
    static constexpr float TILT_OUT_DURATION = 0.15f;

    explicit BreakGameController(platform::Ref<platform::Image> buttonTilt) : _buttonTilt(std::move(buttonTilt)) {}

    void Init();
    // The loaded game, or null before Init (or when its template was missing).
    IBreakGameController* game() const;

private:
    void LoadGame();
    void OnTouchBegan(platform::Vec2 position);

    platform::Ref<platform::Image> _buttonTilt;
    platform::Ref<platform::Component> _game;
    platform::Sequence _tilt;
    platform::Subscription _touchBegan;
};

}  // namespace puzzle
