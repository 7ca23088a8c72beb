#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

// Three or four corners of a mesh (indices into its vertices), in order around a flat face.
struct MeshFace {
    std::uint16_t corners[4];
    std::uint8_t count;
};

// Triangles of a unit shape, three corners each, wound so that the cross product of
// (b - a) and (c - a) points out of the shape. Corners carry texture coordinates where a
// picture can go on them (v = 0 at the top).
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;  // one per position, or empty
    std::size_t triangleCount() const { return positions.size() / 3; }

    // The same triangles with each corner (position and texture coordinate) once, so that a
    // corner shared by several triangles is moved and projected once. Made by Index().
    std::vector<Vec3> vertices;
    std::vector<Vec2> vertexUvs;          // one per vertex, or empty
    std::vector<std::uint16_t> indices;  // three per triangle, in the order of `positions`
    // The triangles once more, each two that follow each other and make one flat convex
    // four-cornered face (a side of a box, a band of a tube or a sphere) joined, so that the
    // face is set up and filled once.
    std::vector<MeshFace> faces;
    void Index();
};

// The shapes visuals are made of, built once: a box and a sphere of size 1 centred on the
// origin, an open cylinder and a dome (the upper half of a sphere) for capsules, and a
// square in the xy plane facing -z; and closed cylinders for coins, discs and pie slices.
class ShapeMeshes {
public:
    static const ShapeMeshes& Get();

    // Round shapes come in levels of detail: 0 is the finest, each next one has fewer sides
    // for shapes that are small on the screen (DetailFor picks one from a size in pixels).
    static constexpr int DETAIL_LEVELS = 7;
    static constexpr int CLOSED_CYLINDER_LEVELS = 3;
    static int DetailFor(float radiusPixels);
    static int ClosedCylinderDetailFor(float radiusPixels);

    const Mesh& box() const { return _box; }
    const Mesh& sphere(int detail = 0) const { return _sphere[Level(detail)]; }
    const Mesh& cylinder(int detail = 0) const { return _cylinder[Level(detail)]; }
    const Mesh& dome(int detail = 0) const { return _dome[Level(detail)]; }
    const Mesh& quad() const { return _quad; }
    // A whole cylinder with its ends, round about y, of diameter and height 1.
    const Mesh& closedCylinder(int detail = 0) const {
        return _closedCylinder[detail < 0 ? 0 : std::min(detail, CLOSED_CYLINDER_LEVELS - 1)];
    }
    // A pie slice of that cylinder centred on +z (a whole one for 360 degrees or more).
    static Mesh CylinderSector(float sweepDegrees);

private:
    ShapeMeshes();
    static int Level(int detail) { return detail < 0 ? 0 : detail >= DETAIL_LEVELS ? DETAIL_LEVELS - 1 : detail; }

    Mesh _box, _quad;
    Mesh _sphere[DETAIL_LEVELS], _cylinder[DETAIL_LEVELS], _dome[DETAIL_LEVELS], _closedCylinder[CLOSED_CYLINDER_LEVELS];
};

}  // namespace platform
