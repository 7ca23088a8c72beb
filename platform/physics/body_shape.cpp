/*
 * Describes solid shapes as plain data and turns them into Bullet collision shapes. The factories
 * only fill the fields their kind uses and check nothing, so bad sizes or indices surface later,
 * in MakeShape. There each kind is checked, and input that fails is logged and replaced by a small
 * sphere, so callers get a usable shape either way. The returned holder owns the triangle data and
 * child shapes that the Bullet shape points into, so it has to live as long as that shape is in
 * use.
 */
#include "platform/physics/body_shape.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.hpp"
#include "platform/physics/bullet_records.hpp"

namespace platform {

BodyShape BodyShape::Box(Vec3 halfExtents) {
    BodyShape s;
    s.kind = Kind::Box;
    s.halfExtents = halfExtents;
    return s;
}

BodyShape BodyShape::Sphere(float radius) {
    BodyShape s;
    s.kind = Kind::Sphere;
    s.radius = radius;
    return s;
}

BodyShape BodyShape::Cylinder(float radius, float height, Axis axis) {
    BodyShape s;
    s.kind = Kind::Cylinder;
    s.radius = radius;
    s.height = height;
    s.axis = axis;
    return s;
}

BodyShape BodyShape::ConvexHull(std::vector<Vec3> points) {
    BodyShape s;
    s.kind = Kind::ConvexHull;
    s.points = std::move(points);
    return s;
}

BodyShape BodyShape::TriangleMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    BodyShape s;
    s.kind = Kind::TriangleMesh;
    s.points = std::move(vertices);
    s.indices = std::move(indices);
    return s;
}

BodyShape BodyShape::Compound(std::vector<BodyShapePart> parts) {
    BodyShape s;
    s.kind = Kind::Compound;
    s.parts = std::move(parts);
    return s;
}

namespace physics_detail {
namespace {

constexpr float FALLBACK_RADIUS = 0.05f;
// The engine's usual skin, thinned for small shapes so that it never eats a thin coin.
constexpr float DEFAULT_MARGIN = 0.04f;
constexpr float MARGIN_SHARE = 0.1f;

bool Positive(float v) { return std::isfinite(v) && v > 0; }

// A margin of 0 or more set on the shape wins. Otherwise it is a tenth of the smallest full
// extent, capped at DEFAULT_MARGIN: a coin 0.02 thick gets 0.002, while anything 0.4 or thicker
// gets 0.04.
float MarginFor(const BodyShape& s, float smallestExtent) {
    if (s.margin >= 0) return s.margin;
    return std::min(DEFAULT_MARGIN, MARGIN_SHARE * smallestExtent);
}

// Starts from a fresh holder, so whatever the caller had half built is dropped when it returns
// this one.
ShapeHolder Fallback(const std::string& why) {
    Log::Error("physics shape replaced by a small sphere: " + why);
    ShapeHolder h;
    h.shape = std::make_unique<btSphereShape>(FALLBACK_RADIUS);
    return h;
}

}  // namespace

ShapeHolder MakeShape(const BodyShape& s, bool allowConcave) {
    ShapeHolder h;
    switch (s.kind) {
        case BodyShape::Kind::Box: {
            const Vec3 e = s.halfExtents;
            if (!Positive(e.x) || !Positive(e.y) || !Positive(e.z)) return Fallback("a box needs positive half extents");
            h.shape = std::make_unique<btBoxShape>(ToBullet(e));
            // Doubled because MarginFor expects a full width, not a half extent.
            h.shape->setMargin(MarginFor(s, 2 * std::min({e.x, e.y, e.z})));
            return h;
        }
        case BodyShape::Kind::Sphere:
            if (!Positive(s.radius)) return Fallback("a sphere needs a positive radius");
            // The margin field has no effect here, since Bullet treats a sphere's whole radius as
            // its margin.
            h.shape = std::make_unique<btSphereShape>(s.radius);
            return h;
        case BodyShape::Kind::Cylinder: {
            if (!Positive(s.radius) || !Positive(s.height)) return Fallback("a cylinder needs a positive radius and height");
            // Bullet takes half extents, with the half height in the slot of the cylinder's axis.
            // Radius 0.5 and height 0.2 along X become (0.1, 0.5, 0.5).
            const float half = 0.5f * s.height;
            switch (s.axis) {
                case BodyShape::Axis::X: h.shape = std::make_unique<btCylinderShapeX>(btVector3(half, s.radius, s.radius)); break;
                case BodyShape::Axis::Y: h.shape = std::make_unique<btCylinderShape>(btVector3(s.radius, half, s.radius)); break;
                case BodyShape::Axis::Z: h.shape = std::make_unique<btCylinderShapeZ>(btVector3(s.radius, s.radius, half)); break;
            }
            h.shape->setMargin(MarginFor(s, std::min(s.height, 2 * s.radius)));
            return h;
        }
        case BodyShape::Kind::ConvexHull: {
            if (s.points.size() < 4) return Fallback("a hull needs at least four corners");
            // Passing false to addPoint skips the bounds update for each point, so recalcLocalAabb
            // has to run once after the loop or the hull keeps stale bounds. The loop gathers lo
            // and hi only to size the margin.
            auto hull = std::make_unique<btConvexHullShape>();
            Vec3 lo = s.points.front(), hi = s.points.front();
            for (const Vec3& p : s.points) {
                hull->addPoint(ToBullet(p), false);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            hull->recalcLocalAabb();
            const Vec3 size = hi - lo;
            // Points that all lie in one axis-aligned plane give a smallest size of 0, and so an
            // automatic margin of 0.
            hull->setMargin(MarginFor(s, std::min({size.x, size.y, size.z})));
            h.shape = std::move(hull);
            return h;
        }
        case BodyShape::Kind::TriangleMesh: {
            if (!allowConcave) return Fallback("only static bodies may be triangle meshes");
            if (s.indices.empty() || s.indices.size() % 3 != 0) return Fallback("a mesh needs whole triangles");
            // Every index is checked before any triangle is added, because the lookups into points
            // below have no bounds check.
            for (std::uint32_t i : s.indices)
                if (i >= s.points.size()) return Fallback("a mesh triangle names a missing vertex");
            // 32-bit indices and three-component vertices. The last argument of addTriangle turns
            // off the search for duplicate vertices, so each triangle stores its own three
            // corners.
            h.mesh = std::make_unique<btTriangleMesh>(true, false);
            for (std::size_t i = 0; i < s.indices.size(); i += 3)
                h.mesh->addTriangle(ToBullet(s.points[s.indices[i]]), ToBullet(s.points[s.indices[i + 1]]),
                                    ToBullet(s.points[s.indices[i + 2]]), false);
            // The shape reads its triangles through this pointer rather than copying them, so
            // h.mesh must outlive it. The second argument asks for a quantized bounding tree.
            h.shape = std::make_unique<btBvhTriangleMeshShape>(h.mesh.get(), true);
            return h;
        }
        case BodyShape::Kind::Compound: {
            if (s.parts.empty()) return Fallback("a compound needs parts");
            // The first argument gives the compound a bounding tree over its children; the second
            // reserves room for them.
            auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.parts.size()));
            for (const BodyShapePart& part : s.parts) {
                // Refusing nested compounds before the call below keeps the recursion one level
                // deep. One such part replaces the whole compound with the fallback sphere.
                if (part.shape.kind == BodyShape::Kind::TriangleMesh || part.shape.kind == BodyShape::Kind::Compound)
                    return Fallback("compound parts must be convex");
                // A part with bad sizes comes back as the small sphere, so it does not cost the
                // compound its other parts.
                ShapeHolder child = MakeShape(part.shape, false);
                // The compound keeps only the raw pointer. Moving the unique_ptr into h.children
                // leaves the shape at the same address, so that pointer stays good while the
                // holder lives. The rotation is normalised because a rigid transform needs a unit
                // quaternion.
                compound->addChildShape(Pose(part.position, glm::normalize(part.rotation)), child.shape.get());
                h.children.push_back(std::move(child.shape));
            }
            h.shape = std::move(compound);
            return h;
        }
    }
    // Reached only when kind holds a value outside the enumerators.
    return Fallback("unknown kind");
}

}  // namespace physics_detail
}  // namespace platform
