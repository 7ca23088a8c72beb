#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The player's core progress, stored as one compact JSON object under "KEY_UserData".
struct PlayerData {
    // A promotion every fifteen days: a million is far past any real player, and keeps the
    // largest reward (5 x 30 x level) inside 32 bits.
    static constexpr std::int32_t MAX_PROMOTION_LEVEL = 1'000'000;
    static constexpr std::int32_t MAX_DIFFICULTY_INDEX = 3;

    std::int32_t Day = 1;
    std::int32_t LastDifficultyIndex = 0;
    std::int32_t PromotionLevel = 1;
    std::int32_t Currency = 0;

    bool operator==(const PlayerData&) const = default;

    // {"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":1290}
    std::string ToJson() const;

    // What reading a stored text gave: the record, with new-player values for whatever was
    // unusable, and one note per unusable part (empty when the text was a sound record).
    struct Parsed;
    static Parsed FromJson(std::string_view text);
};

struct PlayerData::Parsed {
    PlayerData data;
    std::vector<std::string> problems;
    // Readable members past the game's sane range, brought back into it.
    std::vector<std::string> clamped;
    // Whether the day number itself was unusable, so the record starts again at day 1.
    bool dayLost = false;
    bool ok() const { return problems.empty(); }
};

// Sums and products of rewards stay inside the 32-bit range instead of wrapping round.
std::int32_t SaturatingMultiply(std::int64_t a, std::int64_t b);

// Currency sums stay inside the 32-bit range instead of wrapping round.
std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount);

}  // namespace core
