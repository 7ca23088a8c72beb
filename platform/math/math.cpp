#include "platform/math/math.hpp"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace platform {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float WrapAngle360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // fmod of a tiny negative can round up to 360
    return r;
}

float WrapAngle180(float degrees) {
    float r = WrapAngle360(degrees);
    return r > 180.0f ? r - 360.0f : r;
}

float DeltaAngle(float from, float to) { return WrapAngle180(to - from); }

Quat EulerToQuat(const Vec3& d) {
    glm::mat4 m = glm::eulerAngleYXZ(d.y * kDeg2Rad, d.x * kDeg2Rad, d.z * kDeg2Rad);
    return glm::normalize(glm::quat_cast(m));
}

Vec3 QuatToEuler(const Quat& q) {
    glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
    // Straight up or down, yaw and roll turn about the same axis and the split between them is
    // noise: put it all in yaw, read from where the right axis points.
    const float cosPitch = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
    if (cosPitch < 1e-3f) {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    Vec3 e(pitch * kRad2Deg, yaw * kRad2Deg, roll * kRad2Deg);
    // Snap values that are 360 by rounding so that a quarter turn reads back as 90, not 89.99999.
    auto clean = [](float a) {
        float w = WrapAngle360(a);
        float r = std::round(w);
        if (std::fabs(w - r) < 1e-3f) w = r;
        return w >= 360.0f ? 0.0f : w;
    };
    return {clean(e.x), clean(e.y), clean(e.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)); }

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (!std::isfinite(length) || length < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = forward / length;
    Vec3 u = glm::length(up) > 1e-6f ? glm::normalize(up) : Vec3(0, 1, 0);
    if (std::fabs(glm::dot(f, u)) > 0.9999f) {
        // Looking along the up hint: keep the heading reached by pitching from yaw 0.
        u = std::fabs(f.y) > 0.9f ? Vec3(0, 0, f.y > 0 ? -1.0f : 1.0f) : Vec3(0, 1, 0);
    }
    Vec3 r = glm::normalize(glm::cross(u, f));
    Vec3 realUp = glm::cross(f, r);
    glm::mat3 m(r, realUp, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(const Quat& a, const Quat& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = d > 1.0f ? 1.0f : d;
    return 2.0f * std::acos(d) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    if (angle < 1e-4f) return to;
    float t = std::fmin(1.0f, maxDegrees / angle);
    return glm::slerp(from, to, t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

}  // namespace platform
