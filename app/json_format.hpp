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
    static Json Error(const std::string& message);
    static Json Ok();
    static bool IsError(const Json& answer);
};

}  // namespace app
