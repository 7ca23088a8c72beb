#pragma once
#include <array>

#include "platform/event/subscription.hpp"
#include "platform/object/world.hpp"

namespace core {

// Holds the difficulty curve and the player's position on it; every finished schedule moves
// one step along it. One per World, made on first use.
class DifficultyController final : public platform::WorldSystem {
public:
    static constexpr std::array<float, 4> DIFFICULTY_CURVE{0.25f, 0.5f, 0.5f, 0.75f};
    static constexpr int LAST_INDEX = static_cast<int>(DIFFICULTY_CURVE.size()) - 1;

    static DifficultyController& Instance() { return platform::World::Get().System<DifficultyController>(); }

    // The value the mini-games size their tasks by.
    float Difficulty() const { return _difficultyCurve[static_cast<std::size_t>(_index)]; }
    int Index() const { return _index; }

    void InitCurve();
    // Positions outside the curve (a damaged record) are clamped onto it, with a log line.
    void SetIndex(int index);
    // Advances on every Progression from now on.
    void SubscribeEvents();

private:
    void OnProgression();

    std::array<float, 4> _difficultyCurve = DIFFICULTY_CURVE;
    int _index = 0;
    platform::Subscription _progression;
};

}  // namespace core
