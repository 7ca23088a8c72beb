#include "app/json_format.hpp"

#include <cmath>
#include <cstdint>

namespace app {

Json JsonFormat::Number(double value) {
    if (!std::isfinite(value)) return nullptr;
    double rounded = std::round(value * 10000.0) / 10000.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    if (std::abs(rounded) < 9e15 && rounded == std::floor(rounded)) return static_cast<std::int64_t>(rounded);
    return rounded;
}

Json JsonFormat::Vector(const platform::Vec2& v) { return Json::array({Number(v.x), Number(v.y)}); }

Json JsonFormat::Vector(const platform::Vec3& v) { return Json::array({Number(v.x), Number(v.y), Number(v.z)}); }

Json JsonFormat::Error(const std::string& message) { return Json{{"error", message}}; }

Json JsonFormat::Ok() { return Json{{"ok", true}}; }

bool JsonFormat::IsError(const Json& answer) { return answer.is_object() && answer.contains("error"); }

}  // namespace app
