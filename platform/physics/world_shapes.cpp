/*
 * Geometry for colliders already in world space. Box and rectangle pairs are tested by looking for
 * an axis on which their projections stay apart, spheres by comparing squared distances. Rays meet
 * a box in its own coordinates and a sphere through a quadratic. In the overlap tests, shapes that
 * just touch count as overlapping.
 */
#include "platform/physics/world_shapes.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

// Half the length of the box's shadow on the axis. It is a real distance only for a unit axis, so
// callers normalise first.
float Radius(const WorldBox& box, const Vec3& axis) {
    return std::fabs(glm::dot(box.halfAxes[0], axis)) + std::fabs(glm::dot(box.halfAxes[1], axis)) +
           std::fabs(glm::dot(box.halfAxes[2], axis));
}

float Radius(const WorldRect& rect, const Vec2& axis) {
    return std::fabs(glm::dot(rect.halfAxes[0], axis)) + std::fabs(glm::dot(rect.halfAxes[1], axis));
}

// True when `axis` separates the two boxes. Degenerate axes (parallel edges) separate nothing.
bool Separates(const WorldBox& a, const WorldBox& b, const Vec3& axis) {
    float len2 = glm::dot(axis, axis);
    // Checked before the division below, which would blow up on a near-zero length. The limit is
    // on the squared length, so it means 1e-6.
    if (len2 < 1e-12f) return false;
    Vec3 n = axis / std::sqrt(len2);
    // Strictly greater, so contact is no gap: half extents of 0.5 with centres 1 apart give 1 > 1,
    // which is false.
    return std::fabs(glm::dot(b.center - a.center, n)) > Radius(a, n) + Radius(b, n);
}

Vec3 FaceNormal(const WorldBox& box, int i) {
    // Built from the other two half axes instead of taking axis i, because under shear axis i is
    // no longer perpendicular to its face.
    return glm::cross(box.halfAxes[(i + 1) % 3], box.halfAxes[(i + 2) % 3]);
}

}  // namespace

bool Overlaps(const WorldBox& a, const WorldBox& b) {
    for (int i = 0; i < 3; ++i) {
        if (Separates(a, b, FaceNormal(a, i))) return false;
        if (Separates(a, b, FaceNormal(b, i))) return false;
    }
    // Two boxes can pass edge to edge with no face normal parting them, so each pair of edge
    // directions is tried too.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (Separates(a, b, glm::cross(a.halfAxes[i], b.halfAxes[j]))) return false;
    return true;
}

bool Overlaps(const WorldBox& box, const WorldSphere& sphere) {
    // Closest point of the box, clamping along each axis (exact for unsheared boxes).
    Vec3 d = sphere.center - box.center;
    Vec3 closest = box.center;
    for (const Vec3& axis : box.halfAxes) {
        float extent = glm::length(axis);
        // A collapsed axis has no direction to normalise and adds nothing to the closest point.
        if (extent < 1e-9f) continue;
        Vec3 u = axis / extent;
        float along = glm::dot(d, u);
        // With extent 2, a centre 5 along the axis is clamped to 2, leaving a gap of 3.
        along = along < -extent ? -extent : (along > extent ? extent : along);
        closest += u * along;
    }
    Vec3 gap = sphere.center - closest;
    return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

bool Overlaps(const WorldSphere& a, const WorldSphere& b) {
    Vec3 d = b.center - a.center;
    float r = a.radius + b.radius;
    return glm::dot(d, d) <= r * r;
}

bool Overlaps(const WorldRect& a, const WorldRect& b) {
    const Vec2* axes[] = {&a.halfAxes[0], &a.halfAxes[1], &b.halfAxes[0], &b.halfAxes[1]};
    for (const Vec2* edge : axes) {
        // In the plane the edge normals are enough: each is the edge turned by 90 degrees.
        Vec2 n(-edge->y, edge->x);
        float len2 = glm::dot(n, n);
        if (len2 < 1e-12f) continue;
        n /= std::sqrt(len2);
        if (std::fabs(glm::dot(b.center - a.center, n)) > Radius(a, n) + Radius(b, n)) return false;
    }
    return true;
}

bool Contains(const WorldRect& rect, Vec2 point) {
    const Vec2& u = rect.halfAxes[0];
    const Vec2& v = rect.halfAxes[1];
    // Solves d = s*u + t*v by Cramer's rule. A determinant near zero means the rectangle has no
    // area, so it contains nothing.
    float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-12f) return false;
    Vec2 d = point - rect.center;
    // Coordinates of the point in the rectangle's own axes, -1..1 inside.
    float s = (d.x * v.y - d.y * v.x) / det;
    float t = (u.x * d.y - u.y * d.x) / det;
    // A little slack keeps points on the border inside despite rounding.
    constexpr float kEdge = 1.0f + 1e-5f;
    return std::fabs(s) <= kEdge && std::fabs(t) <= kEdge;
}

std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance, const WorldBox& box) {
    glm::mat3 axes(box.halfAxes[0], box.halfAxes[1], box.halfAxes[2]);
    if (std::fabs(glm::determinant(axes)) < 1e-12f) return std::nullopt;  // flat box
    glm::mat3 toLocal = glm::inverse(axes);
    // In the box's own coordinates it is the cube -1..1 and the ray parameter is unchanged.
    Vec3 o = toLocal * (ray.origin - box.center);
    // Not renormalised, or t would stop being a world distance comparable with maxDistance.
    Vec3 d = toLocal * ray.direction;
    float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray either misses outright or the pair sets no
        // limit.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -1.0f || o[i] > 1.0f) return std::nullopt;
            continue;
        }
        // From o = -3 with d = 1 the ray enters at t = 2 and leaves at t = 4.
        float t1 = (-1.0f - o[i]) / d[i];
        float t2 = (1.0f - o[i]) / d[i];
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // The ray is inside only after its latest entry and before its earliest exit; the axis of
        // that entry gives the face hit.
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
            nearSign = sign;
        }
        tFar = std::fmin(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    // A negative entry means the ray starts inside or the box lies behind it.
    if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return std::nullopt;
    // The face normal is the gradient of the local coordinate: a row of the inverse.
    Vec3 normal = glm::normalize(glm::transpose(toLocal)[nearAxis] * nearSign);
    return ShapeHit{tNear, normal};
}

std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance, const WorldSphere& sphere) {
    if (sphere.radius <= 0.0f) return std::nullopt;
    Vec3 oc = ray.origin - sphere.center;
    float b = glm::dot(oc, ray.direction);
    float c = glm::dot(oc, oc) - sphere.radius * sphere.radius;
    if (c < 0.0f) return std::nullopt;  // starts inside
    // Roots of t*t + 2bt + c, which relies on a unit direction. From 5 away, aimed at the centre
    // of a radius 1 sphere: b = -5, c = 24, disc = 1, t = 4.
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    Vec3 point = ray.GetPoint(t);
    return ShapeHit{t, glm::normalize(point - sphere.center)};
}

}  // namespace platform
