/*
 * Converts the player record to and from JSON text and supplies the saturating arithmetic for
 * rewards and currency. FromJson starts from a new player's values and lets ReadMember replace
 * them one at a time, so a bad member does not cost the others. What went wrong is returned as
 * notes beside the record.
 */
#include "core/data/player_data.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace core {
namespace {

using Json = nlohmann::ordered_json;

// Takes one member if it is a 32-bit integer at or above `minimum`; otherwise notes why not.
// One above `maximum` is taken as `maximum`, and noted.
bool ReadMember(const Json& object, const char* name, std::int32_t minimum, std::int32_t maximum, std::int32_t& out,
                PlayerData::Parsed& result) {
    std::vector<std::string>& problems = result.problems;
    auto it = object.find(name);
    if (it == object.end()) {
        problems.push_back(std::string("\"") + name + "\" is missing");
        return false;
    }
    // Holds for signed and unsigned integers alike; 16.0 parses as a float and is refused.
    if (!it->is_number_integer()) {
        problems.push_back(std::string("\"") + name + "\" is not an integer");
        return false;
    }
    // The parser stores non-negative integers as unsigned, so they are compared as such: a value
    // past the signed 64-bit range would turn negative if read as signed.
    bool fits = it->is_number_unsigned()
                    ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                    : it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        problems.push_back(std::string("\"") + name + "\" is out of range");
        return false;
    }
    auto value = static_cast<std::int32_t>(it->get<std::int64_t>());
    // Too low is refused and leaves the default in place, while too high is cut to the maximum
    // below and still used.
    if (value < minimum) {
        problems.push_back(std::string("\"") + name + "\" is below " + std::to_string(minimum));
        return false;
    }
    if (value > maximum) {
        // Noted apart from the problems, so ok() stays true: a promotion level of 2000000 becomes
        // 1000000 without the record counting as damaged.
        result.clamped.push_back(std::string("\"") + name + "\" " + std::to_string(value) + " taken as " +
                                 std::to_string(maximum));
        value = maximum;
    }
    out = value;
    return true;
}

}  // namespace

// An ordered_json keeps the members in the order they are set here.
std::string PlayerData::ToJson() const {
    Json j;
    j["Day"] = Day;
    j["LastDifficultyIndex"] = LastDifficultyIndex;
    j["PromotionLevel"] = PromotionLevel;
    j["Currency"] = Currency;
    return j.dump();
}

PlayerData::Parsed PlayerData::FromJson(std::string_view text) {
    Parsed result;
    // The final false turns exceptions off, so malformed text gives a discarded value instead of a
    // throw.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        result.problems.push_back("not valid JSON");
        result.dayLost = true;
        return result;
    }
    if (!j.is_object()) {
        result.problems.push_back("not a JSON object");
        result.dayLost = true;
        return result;
    }
    constexpr std::int32_t INT_MAX_32 = std::numeric_limits<std::int32_t>::max();
    // Only this result is kept, because the caller restarts the schedule when the day is lost.
    result.dayLost = !ReadMember(j, "Day", 1, INT_MAX_32, result.data.Day, result);
    ReadMember(j, "LastDifficultyIndex", 0, MAX_DIFFICULTY_INDEX, result.data.LastDifficultyIndex, result);
    ReadMember(j, "PromotionLevel", 1, MAX_PROMOTION_LEVEL, result.data.PromotionLevel, result);
    ReadMember(j, "Currency", 0, INT_MAX_32, result.data.Currency, result);
    return result;
}

std::int32_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    // Factors beyond 32 bits are already past either limit.
    a = std::clamp(a, lo, hi);
    b = std::clamp(b, lo, hi);
    // Each factor is now at most 2^31 in size, so the product is at most 2^62 and fits in 64 bits.
    return SaturatingAdd(0, a * b);
}

std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // amount itself may be near the int64 limits (a product of three ints is not).
    if (amount > hi - lo) return static_cast<std::int32_t>(hi);
    if (amount < lo - hi) return static_cast<std::int32_t>(lo);
    // Past both checks the amount is within 2^32 - 1 either way, so this sum cannot overflow.
    // Example: 2147483640 plus 30 returns 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    if (sum > hi) return static_cast<std::int32_t>(hi);
    if (sum < lo) return static_cast<std::int32_t>(lo);
    return static_cast<std::int32_t>(sum);
}

}  // namespace core
