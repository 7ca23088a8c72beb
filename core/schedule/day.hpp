#pragma once
#include <vector>

#include "core/flow/game_type.hpp"

namespace core {

// One day of a schedule: the tasks played on it, in order (every day built holds one).
struct Day {
    std::vector<GameType> Tasks;
};

}  // namespace core
