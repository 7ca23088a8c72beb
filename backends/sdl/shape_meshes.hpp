#pragma once
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

// Triangles of a unit shape, three corners each, wound so that the cross product of
// (b - a) and (c - a) points out of the shape. Corners carry texture coordinates where a
// picture can go on them (v = 0 at the top).
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;  // one per position, or empty
    std::size_t triangleCount() const { return positions.size() / 3; }
};

// The shapes visuals are made of, built once: a box and a sphere of size 1 centred on the
// origin, an open cylinder and a dome (the upper half of a sphere) for capsules, and a
// square in the xy plane facing -z; and closed cylinders for coins, discs and pie slices.
class ShapeMeshes {
public:
    static const ShapeMeshes& Get();

    const Mesh& box() const { return _box; }
    const Mesh& sphere() const { return _sphere; }
    const Mesh& cylinder() const { return _cylinder; }
    const Mesh& dome() const { return _dome; }
    const Mesh& quad() const { return _quad; }
    // A whole cylinder with its ends, round about y, of diameter and height 1.
    const Mesh& closedCylinder() const { return _closedCylinder; }
    // A pie slice of that cylinder centred on +z (a whole one for 360 degrees or more).
    static Mesh CylinderSector(float sweepDegrees);

private:
    ShapeMeshes();

    Mesh _box, _sphere, _cylinder, _dome, _quad, _closedCylinder;
};

}  // namespace platform
