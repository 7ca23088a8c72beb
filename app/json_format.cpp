/*
 * Builds the small JSON values the driver prints. Vectors and angles go through Number, so one
 * rounding rule holds for them all.
 */
#include "app/json_format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace app {

Json JsonFormat::Number(double value) {
    // JSON has no NaN or infinity, so both become null.
    if (!std::isfinite(value)) return nullptr;
    double rounded = std::round(value * 10000.0) / 10000.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    // Below 9e15 a double holds whole numbers exactly and fits the integer, so 2.00001 prints as
    // 2, not 2.0.
    if (std::abs(rounded) < 9e15 && rounded == std::floor(rounded)) return static_cast<std::int64_t>(rounded);
    return rounded;
}

Json JsonFormat::Vector(const platform::Vec2& v) { return Json::array({Number(v.x), Number(v.y)}); }

Json JsonFormat::Vector(const platform::Vec3& v) { return Json::array({Number(v.x), Number(v.y), Number(v.z)}); }

Json JsonFormat::Colour(const platform::Color& c) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {c.r, c.g, c.b, c.a}) {
        // A channel that is not finite counts as 0, since lround could not give a usable byte.
        const float clamped = std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f;
        const int byte = static_cast<int>(std::lround(clamped * 255.0f));
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

Json JsonFormat::Degrees(const platform::Vec3& euler) {
    Json out = Json::array();
    for (float angle : {euler.x, euler.y, euler.z}) {
        // Rounding comes before folding so that 359.99999 becomes 360 and then 0, never a printed
        // 360. -90 becomes 270.
        Json rounded = Number(std::fmod(static_cast<double>(angle), 360.0));
        double folded = rounded.is_null() ? 0 : rounded.get<double>();
        if (folded < 0) folded += 360;
        out.push_back(Number(folded >= 360 ? folded - 360 : folded));
    }
    return out;
}

Json JsonFormat::Error(const std::string& message) { return Json{{"error", message}}; }

Json JsonFormat::Ok() { return Json{{"ok", true}}; }

bool JsonFormat::IsError(const Json& answer) { return answer.is_object() && answer.contains("error"); }

}  // namespace app
