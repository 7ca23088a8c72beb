/*
 * Hosts the jumper game inside the break screen: Init instantiates a template below this object,
 * starts the game found on it and then subscribes to touches, each of which restarts a short
 * flash.
 */
#include "minigames/puzzle/break/break_game_controller.hpp"

#include <string>

#include "core/input/input_controller.hpp"
#include "minigames/puzzle/break/i_break_game_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace puzzle {

// The reference is kept as a plain component and cast on each call; an empty one gives null.
IBreakGameController* BreakGameController::game() const { return dynamic_cast<IBreakGameController*>(_game.Get()); }

void BreakGameController::Init() {
    LoadGame();
    if (platform::Image* tilt = _buttonTilt.Get()) tilt->transform().SetAsLastSibling();
    if (IBreakGameController* loaded = game()) loaded->Init();
    if (core::InputController* input = core::InputController::Instance())
        _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
}

void BreakGameController::LoadGame() {
    // The upper bound is one past the last game: with GAME_COUNT at 1, Range(1, 2) yields 1 and
    // the path ends in "Game_1".
    const int n = platform::Random::Range(1, GAME_COUNT + 1);
    const std::string path = GAME_PATH + std::to_string(n);
    platform::GameObject* loaded = platform::Resources::Instantiate(path, &transform());
    if (!loaded) return;  // Resources has said which path is missing
    for (const auto& component : loaded->components())
        if (dynamic_cast<IBreakGameController*>(component.get())) _game = component.get();
    if (!_game) platform::Log::Error("the break game \"" + path + "\" has no game controller");
}

void BreakGameController::OnTouchBegan(platform::Vec2) {
    platform::Image* tilt = _buttonTilt.Get();
    if (!tilt) return;
    // A flash still running is stopped first, so that two sequences never fade the same image at
    // once.
    _tilt.Kill();
    _tilt = platform::NewSequence(*this)
                .Append(platform::Fade(*tilt, TILT_ALPHA, TILT_IN_DURATION))
                .Append(platform::Fade(*tilt, 0.0f, TILT_OUT_DURATION));
}

}  // namespace puzzle
