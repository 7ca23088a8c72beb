#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

struct BodyShapePart;

// The solid form of a rigid body or a trigger volume, in its object's frame and in world
// units (the object's scale is not applied).
struct BodyShape {
    enum class Kind { Box, Sphere, Cylinder, ConvexHull, TriangleMesh, Compound };
    enum class Axis { X, Y, Z };

    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                  // sphere, cylinder
    float height = 1.0f;                  // cylinder, along its axis
    Axis axis = Axis::Y;                  // cylinder
    std::vector<Vec3> points;             // hull corners, or mesh vertices
    std::vector<std::uint32_t> indices;   // mesh triangles, three a triangle
    std::vector<BodyShapePart> parts;     // compound
    // The skin the solver keeps round convex shapes; below 0 picks one that suits the size.
    float margin = -1;

    static BodyShape Box(Vec3 halfExtents);
    static BodyShape Sphere(float radius);
    static BodyShape Cylinder(float radius, float height, Axis axis = Axis::Y);
    static BodyShape ConvexHull(std::vector<Vec3> points);
    // Static bodies only: triangles that may make any surface. They have no inside, so a
    // small body that crosses one within a step falls through; solid parts do not let it.
    static BodyShape TriangleMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    // Solid convex parts placed in the object's frame: a dish of boxes, a tray with walls.
    static BodyShape Compound(std::vector<BodyShapePart> parts);

    bool IsConcave() const { return kind == Kind::TriangleMesh; }
};

struct BodyShapePart {
    BodyShape shape;  // convex: a box, sphere, cylinder or hull
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

}  // namespace platform
