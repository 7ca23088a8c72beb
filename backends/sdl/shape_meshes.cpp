#include "backends/sdl/shape_meshes.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Sides around a round shape, rings pole to pole of a sphere and of a dome (half of one),
// finest first. A level with n sides strays r (1 - cos(pi / n)) from the true round of
// radius r: each is used while that stays within two thirds of a pixel, its rings no coarser.
constexpr int SEGMENTS[ShapeMeshes::DETAIL_LEVELS] = {18, 16, 14, 12, 10, 8, 6};
constexpr int RINGS[ShapeMeshes::DETAIL_LEVELS] = {10, 8, 7, 6, 5, 4, 3};
constexpr int DOME_RINGS[ShapeMeshes::DETAIL_LEVELS] = {5, 4, 4, 3, 3, 2, 2};
constexpr float DETAIL_BELOW_PIXELS[ShapeMeshes::DETAIL_LEVELS] = {1e30f, 34.7f, 26.6f, 19.6f, 13.6f, 8.7f, 4.9f};
constexpr float PI = 3.14159265358979f;

void Triangle(Mesh& m, Vec3 a, Vec3 b, Vec3 c) {
    m.positions.insert(m.positions.end(), {a, b, c});
}

// Two triangles a-b-c, a-c-d with their texture corners.
void Face(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    m.positions.insert(m.positions.end(), {a, b, c, a, c, d});
}

// Adds a triangle wound outwards from the origin whatever order it was given in.
void Outward(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 centre) {
    if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre) < 0) std::swap(b, c);
    Triangle(m, a, b, c);
}

Vec3 OnSphere(float latitude, float longitude) {
    return {0.5f * std::cos(latitude) * std::cos(longitude), 0.5f * std::sin(latitude),
            0.5f * std::cos(latitude) * std::sin(longitude)};
}

// Bands of a sphere of radius 0.5 between two latitudes (radians, -pi/2 at the bottom).
void SphereBands(Mesh& m, float fromLatitude, float toLatitude, int rings, int segments) {
    for (int r = 0; r < rings; ++r) {
        const float la0 = fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(r) / rings;
        const float la1 = fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(r + 1) / rings;
        for (int s = 0; s < segments; ++s) {
            const float lo0 = 2 * PI * static_cast<float>(s) / segments;
            const float lo1 = 2 * PI * static_cast<float>(s + 1) / segments;
            const Vec3 a = OnSphere(la0, lo0), b = OnSphere(la0, lo1), c = OnSphere(la1, lo1), d = OnSphere(la1, lo0);
            // Rings at a pole collapse to one point: keep only the triangle with area.
            if (std::fabs(la0) < PI / 2 - 1e-4f) Outward(m, a, b, c, {0, 0, 0});
            if (std::fabs(la1) < PI / 2 - 1e-4f) Outward(m, a, c, d, {0, 0, 0});
        }
    }
}

// Around a closed cylinder: few sides, so that many coins stay cheap to draw; fewer still for
// the smaller ones.
constexpr int CLOSED_SEGMENTS = 16;
constexpr int CLOSED_LEVEL_SEGMENTS[ShapeMeshes::CLOSED_CYLINDER_LEVELS] = {CLOSED_SEGMENTS, 12, 8};
constexpr float CLOSED_BELOW_PIXELS[ShapeMeshes::CLOSED_CYLINDER_LEVELS] = {1e30f, 19.6f, 10.0f};

Mesh Sector(float sweepDegrees, int closedSegments);

// The four-cornered face that triangles a and b (corner indices, wound alike) make when they
// share a side and lie flat and convex together, in order around it; false otherwise.
bool JoinedFace(const std::vector<Vec3>& at, const std::uint16_t* a, const std::uint16_t* b, MeshFace& out) {
    for (int k = 0; k < 3; ++k) {
        const std::uint16_t from = a[k], to = a[(k + 1) % 3];
        // Wound alike, b runs the shared side the other way.
        int m = 0;
        while (m < 3 && !(b[m] == to && b[(m + 1) % 3] == from)) ++m;
        if (m == 3) continue;
        const MeshFace face{{to, a[(k + 2) % 3], from, b[(m + 2) % 3]}, 4};
        const Vec3 na = glm::cross(at[a[1]] - at[a[0]], at[a[2]] - at[a[0]]);
        const Vec3 nb = glm::cross(at[b[1]] - at[b[0]], at[b[2]] - at[b[0]]);
        const float la = glm::length(na), lb = glm::length(nb);
        if (!(la > 0 && lb > 0) || glm::dot(na, nb) < la * lb * (1 - 1e-6f)) return false;  // not flat
        for (int i = 0; i < 4; ++i) {
            const Vec3& p = at[face.corners[i]];
            const Vec3& q = at[face.corners[(i + 1) % 4]];
            const Vec3& r = at[face.corners[(i + 2) % 4]];
            if (!(glm::dot(glm::cross(q - p, r - q), na) > 0)) return false;  // not convex
        }
        out = face;
        return true;
    }
    return false;
}

}  // namespace

void Mesh::Index() {
    vertices.clear();
    vertexUvs.clear();
    indices.clear();
    const bool withUvs = uvs.size() == positions.size();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec2 uv = withUvs ? uvs[i] : Vec2(0);
        std::size_t found = 0;
        // Built once per shape, a few hundred corners: a plain search does.
        while (found < vertices.size() && !(vertices[found] == positions[i] && (!withUvs || vertexUvs[found] == uv)))
            ++found;
        if (found == vertices.size()) {
            vertices.push_back(positions[i]);
            if (withUvs) vertexUvs.push_back(uv);
        }
        indices.push_back(static_cast<std::uint16_t>(found));
    }
    faces.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshFace joined;
        if (i + 5 < indices.size() && JoinedFace(vertices, &indices[i], &indices[i + 3], joined)) {
            faces.push_back(joined);
            i += 3;
            continue;
        }
        faces.push_back({{indices[i], indices[i + 1], indices[i + 2], 0}, 3});
    }
}

namespace {

// The coarsest level whose threshold a shape of that radius is still below.
template <int Levels>
int LevelFor(const float (&belowPixels)[Levels], float radiusPixels) {
    int level = 0;
    while (level + 1 < Levels && radiusPixels < belowPixels[level + 1]) ++level;
    return level;
}

}  // namespace

int ShapeMeshes::DetailFor(float radiusPixels) { return LevelFor(DETAIL_BELOW_PIXELS, radiusPixels); }

int ShapeMeshes::ClosedCylinderDetailFor(float radiusPixels) { return LevelFor(CLOSED_BELOW_PIXELS, radiusPixels); }

Mesh ShapeMeshes::CylinderSector(float sweepDegrees) { return Sector(sweepDegrees, CLOSED_SEGMENTS); }

namespace {

Mesh Sector(float sweepDegrees, int closedSegments) {
    Mesh m;
    const bool whole = !(sweepDegrees < 359.99f);
    const float sweep = (whole ? 360.0f : std::max(sweepDegrees, 1.0f)) * PI / 180.0f;
    const int segments = std::max(2, static_cast<int>(std::ceil(closedSegments * sweep / (2 * PI))));
    // Angles from +z toward +x, centred on +z.
    auto At = [](float angle, float y) { return Vec3{0.5f * std::sin(angle), y, 0.5f * std::cos(angle)}; };
    const Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
    const Vec3 inside{0, 0, whole ? 0.0f : 0.25f};
    for (int s = 0; s < segments; ++s) {
        const float a0 = -sweep / 2 + sweep * static_cast<float>(s) / segments;
        const float a1 = -sweep / 2 + sweep * static_cast<float>(s + 1) / segments;
        const Vec3 b0 = At(a0, -0.5f), b1 = At(a1, -0.5f), t0 = At(a0, 0.5f), t1 = At(a1, 0.5f);
        Outward(m, b0, b1, t1, inside);
        Outward(m, b0, t1, t0, inside);
        Outward(m, top, t0, t1, inside);
        Outward(m, bottom, b0, b1, inside);
    }
    if (!whole) {
        // The two straight cuts from the axis out to the round.
        for (float a : {-sweep / 2, sweep / 2}) {
            const Vec3 b = At(a, -0.5f), t = At(a, 0.5f);
            Outward(m, bottom, b, t, inside);
            Outward(m, bottom, t, top, inside);
        }
    }
    m.Index();
    return m;
}

}  // namespace

const ShapeMeshes& ShapeMeshes::Get() {
    static const ShapeMeshes meshes;
    return meshes;
}

ShapeMeshes::ShapeMeshes() {
    // Box: each face seen from outside with its corners bottom-left, bottom-right, top-right,
    // top-left, so a picture on it stands upright.
    const float h = 0.5f;
    struct BoxFace {
        Vec3 centre, right, up;
    };
    const BoxFace faces[] = {
        {{0, 0, -h}, {1, 0, 0}, {0, 1, 0}},   // front (-z)
        {{0, 0, h}, {-1, 0, 0}, {0, 1, 0}},   // back
        {{h, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
        {{-h, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
        {{0, h, 0}, {1, 0, 0}, {0, 0, 1}},    // top
        {{0, -h, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
    };
    for (const BoxFace& f : faces) {
        const Vec3 r = f.right * h, u = f.up * h;
        Vec3 bl = f.centre - r - u, br = f.centre + r - u, tr = f.centre + r + u, tl = f.centre - r + u;
        // Wound outwards: from outside, right then up turns clockwise in a left-handed frame.
        if (glm::dot(glm::cross(br - bl, tr - bl), f.centre) < 0) {
            Face(_box, bl, tl, tr, br);
            _box.uvs.insert(_box.uvs.end(), {{0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}});
        } else {
            Face(_box, bl, br, tr, tl);
            _box.uvs.insert(_box.uvs.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}});
        }
    }

    for (int level = 0; level < DETAIL_LEVELS; ++level) {
        const int segments = SEGMENTS[level];
        SphereBands(_sphere[level], -PI / 2, PI / 2, RINGS[level], segments);
        SphereBands(_dome[level], 0, PI / 2, DOME_RINGS[level], segments);
        for (int s = 0; s < segments; ++s) {
            const float a0 = 2 * PI * static_cast<float>(s) / segments;
            const float a1 = 2 * PI * static_cast<float>(s + 1) / segments;
            const Vec3 b0{0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)};
            const Vec3 b1{0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)};
            const Vec3 t0{b0.x, 0.5f, b0.z}, t1{b1.x, 0.5f, b1.z};
            const Vec3 mid{(b0.x + b1.x) * 0.5f, 0, (b0.z + b1.z) * 0.5f};
            Outward(_cylinder[level], b0, b1, t1, mid * 0.5f);
            Outward(_cylinder[level], b0, t1, t0, mid * 0.5f);
        }
    }

    for (int level = 0; level < CLOSED_CYLINDER_LEVELS; ++level)
        _closedCylinder[level] = Sector(360, CLOSED_LEVEL_SEGMENTS[level]);

    // Facing -z, corners as a picture sees them from in front.
    Face(_quad, {-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0});
    _quad.uvs = {{0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}};

    _box.Index();
    _quad.Index();
    for (int level = 0; level < DETAIL_LEVELS; ++level) {
        _sphere[level].Index();
        _cylinder[level].Index();
        _dome[level].Index();
    }
}

}  // namespace platform
