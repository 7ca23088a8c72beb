#pragma once
// Vector types and the engine's one rotation convention.
//
// Coordinates: x right, y up, z forward (into the screen for an unrotated camera).
// Euler angles in degrees: yaw about y, pitch about x, roll about z, applied z, then x,
// then y (rotation = Ry * Rx * Rz). Angles read back lie in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};
Color Lerp(const Color& a, const Color& b, float t);

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

Quat EulerToQuat(const Vec3& degrees);
Vec3 QuatToEuler(const Quat& q);            // each angle in [0, 360)
float WrapAngle360(float degrees);           // into [0, 360)
float WrapAngle180(float degrees);           // into (-180, 180]
float DeltaAngle(float from, float to);      // shortest signed difference
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
float AngleBetween(const Quat& a, const Quat& b);  // degrees, in [0, 180]
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float MoveTowards(float current, float target, float maxDelta);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);

}  // namespace platform
