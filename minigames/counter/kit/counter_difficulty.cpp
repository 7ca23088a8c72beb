/*
 * Scales amounts linearly with difficulty and floors them to whole numbers.
 */
#include "minigames/counter/kit/counter_difficulty.hpp"

#include <cmath>

namespace counter {

namespace {
int FloorTimes(float d, float factor) { return static_cast<int>(std::floor(d * factor)); }
}  // namespace

// At d = 0.5 this gives 60 to 125, so 124 is the largest amount.
AmountRange CounterDifficulty::WithdrawRange(float d) { return {FloorTimes(d, 80) + 20, FloorTimes(d, 130) + 60}; }

AmountRange CounterDifficulty::DepositRange(float d) { return {FloorTimes(d, 20) + 40, FloorTimes(d, 30) + 60}; }

int CounterDifficulty::AdjustWithdrawAmount(int drawn, int extra) { return drawn % 5 == 0 ? drawn + extra : drawn; }

// d = 0.5 gives 3; 5 needs d = 1.
int CounterDifficulty::CustomerAmount(float d) { return FloorTimes(d, 3) + 2; }

}  // namespace counter
