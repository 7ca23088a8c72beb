#pragma once
#include <optional>

#include "core/flow/game_type.hpp"
#include "platform/object/world.hpp"

namespace core {

// Practice: one task played again and again, outside the schedule. Set on the world before
// the game starts; the flow then loads that task instead of the day's, keeps it after every
// claim and never closes a day. (The save it runs on is a copy held in memory.)
class PracticePlay final : public platform::WorldSystem {
public:
    // The world's practice, or null in a normal game.
    static const PracticePlay* Find() {
        if (!platform::World::Exists()) return nullptr;
        const PracticePlay* p = platform::World::Get().FindSystem<PracticePlay>();
        return p && p->_active ? p : nullptr;
    }

    void Set(GameType task, std::optional<int> difficultyIndex) {
        _active = true;
        _task = task;
        _difficultyIndex = difficultyIndex;
    }
    GameType task() const { return _task; }
    const std::optional<int>& difficultyIndex() const { return _difficultyIndex; }

private:
    bool _active = false;
    GameType _task = GameType::Bank;
    std::optional<int> _difficultyIndex;
};

}  // namespace core
