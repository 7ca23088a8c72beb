#include "core/data/player_data.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace core {
namespace {

using Json = nlohmann::ordered_json;

// Takes one member if it is a 32-bit integer at or above `minimum`; otherwise notes why not.
void ReadMember(const Json& object, const char* name, std::int32_t minimum, std::int32_t& out,
                std::vector<std::string>& problems) {
    auto it = object.find(name);
    if (it == object.end()) {
        problems.push_back(std::string("\"") + name + "\" is missing");
        return;
    }
    if (!it->is_number_integer()) {
        problems.push_back(std::string("\"") + name + "\" is not an integer");
        return;
    }
    bool fits = it->is_number_unsigned()
                    ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                    : it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        problems.push_back(std::string("\"") + name + "\" is out of range");
        return;
    }
    auto value = static_cast<std::int32_t>(it->get<std::int64_t>());
    if (value < minimum) {
        problems.push_back(std::string("\"") + name + "\" is below " + std::to_string(minimum));
        return;
    }
    out = value;
}

}  // namespace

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
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        result.problems.push_back("not valid JSON");
        return result;
    }
    if (!j.is_object()) {
        result.problems.push_back("not a JSON object");
        return result;
    }
    ReadMember(j, "Day", 1, result.data.Day, result.problems);
    ReadMember(j, "LastDifficultyIndex", 0, result.data.LastDifficultyIndex, result.problems);
    ReadMember(j, "PromotionLevel", 1, result.data.PromotionLevel, result.problems);
    ReadMember(j, "Currency", 0, result.data.Currency, result.problems);
    return result;
}

std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // amount itself may be near the int64 limits (a product of three ints is not).
    if (amount > hi - lo) return static_cast<std::int32_t>(hi);
    if (amount < lo - hi) return static_cast<std::int32_t>(lo);
    std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    if (sum > hi) return static_cast<std::int32_t>(hi);
    if (sum < lo) return static_cast<std::int32_t>(lo);
    return static_cast<std::int32_t>(sum);
}

}  // namespace core
