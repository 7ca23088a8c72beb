#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The player's core progress, stored as one compact JSON object under "KEY_UserData".
struct PlayerData {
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
    bool ok() const { return problems.empty(); }
};

// Currency sums stay inside the 32-bit range instead of wrapping round.
std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount);

}  // namespace core
