#pragma once
#include <nlohmann/json.hpp>

#include "platform/math/math.hpp"

namespace app {

using Json = nlohmann::ordered_json;

// Numbers as the driver prints them: whole values without a fraction, others rounded to
// four places, so float noise (0.1f) never shows and equal runs print equal bytes.
class JsonFormat {
public:
    static Json Number(double value);
    static Json Vector(const platform::Vec2& v);
    static Json Vector(const platform::Vec3& v);
    // "#RRGGBBAA", each channel rounded to a byte: the colour a person would name.
    static Json Colour(const platform::Color& c);
    // Euler degrees folded into [0, 360), so a turn written as -90 or 270 prints alike.
    static Json Degrees(const platform::Vec3& euler);
    static Json Error(const std::string& message);
    static Json Ok();
    static bool IsError(const Json& answer);
};

}  // namespace app
