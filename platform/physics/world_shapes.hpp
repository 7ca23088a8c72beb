#pragma once
// Collider volumes in world space and the overlap tests between them. A box is the image of a
// unit cube under the object's matrix, so rotation, scale and parent scale all carry over.
#include <optional>

#include "platform/math/math.hpp"
#include "platform/physics/ray.hpp"

namespace platform {

struct WorldBox {
    Vec3 center{0, 0, 0};
    Vec3 halfAxes[3]{};  // edge vectors from the centre to the three face centres
};

struct WorldSphere {
    Vec3 center{0, 0, 0};
    float radius = 0;
};

// A parallelogram in the x-y plane (a 2D box seen along z).
struct WorldRect {
    Vec2 center{0, 0};
    Vec2 halfAxes[2]{};
};

struct ShapeHit {
    float distance = 0;
    Vec3 normal{0, 0, 0};
};

bool Overlaps(const WorldBox& a, const WorldBox& b);
bool Overlaps(const WorldBox& box, const WorldSphere& sphere);
bool Overlaps(const WorldSphere& a, const WorldSphere& b);
bool Overlaps(const WorldRect& a, const WorldRect& b);
bool Contains(const WorldRect& rect, Vec2 point);

// Where a ray (unit direction) enters the shape within maxDistance. A ray starting inside
// hits nothing: there is no surface in front of it.
std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance, const WorldBox& box);
std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance, const WorldSphere& sphere);

}  // namespace platform
