#pragma once

namespace counter {

// How the difficulty value d (0 to 1) sizes the counter games.
struct AmountRange {
    int lo = 0;  // included
    int hi = 0;  // excluded
    bool operator==(const AmountRange&) const = default;
};

class CounterDifficulty {
public:
    // Below this, every counter customer comes to withdraw.
    static constexpr float DEPOSIT_MIN_DIFFICULTY = 0.2f;

    static AmountRange WithdrawRange(float d);
    static AmountRange DepositRange(float d);
    // A withdrawal that is a multiple of 5 gets `extra` (1 to 3) added, so $1 bills are always needed.
    static int AdjustWithdrawAmount(int drawn, int extra);
    static int CustomerAmount(float d);
    static bool IsDepositAllowed(float d) { return d >= DEPOSIT_MIN_DIFFICULTY; }
};

}  // namespace counter
