#include <gtest/gtest.h>

#include <cmath>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/rasterizer.hpp"
#include "backends/sdl/shape_meshes.hpp"

using namespace platform;

namespace {

constexpr Pixel BACK = 0xFF101010u;
constexpr Pixel PAINT = 0xFFE02020u;
constexpr DepthMode OPAQUE{true, true, 0};

// A small target cleared to one colour at depth 0 (infinitely far).
struct Target {
    FrameBuffer frame{16, 8};
    Target() {
        frame.Fill(UnpackColor(BACK));
        frame.ClearDepth();
    }
    int Painted() const {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) n += frame.At(x, y) == PAINT ? 1 : 0;
        return n;
    }
};

struct RasterTest : ::testing::Test, Target {
    static ScreenVertex At(float x, float y, float invW = 0.5f) { return {x, y, invW, 0, 0}; }
};

TEST_F(RasterTest, ATriangleReachingNoPixelCentreIsLeftOutAndOneReachingACentreIsKept) {
    Rasterizer raster(frame);
    TriangleSetup setup;
    struct Case {
        const char* label;
        ScreenVertex v[3];
        bool drawn;
    };
    const Case cases[] = {
        {"inside one pixel, between centres", {At(3.1f, 2.1f), At(3.4f, 2.1f), At(3.1f, 2.4f)}, false},
        {"thin, over one column's centres", {At(3.1f, 1.0f), At(3.9f, 1.0f), At(3.5f, 6.0f)}, true},
        {"thin, between two columns' centres", {At(4.55f, 1.0f), At(5.45f, 1.0f), At(5.0f, 6.0f)}, false},
        {"off the target", {At(-5, 1), At(-1, 1), At(-3, 4)}, false},
        {"flat", {At(1, 1), At(5, 1), At(9, 1)}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(raster.Setup(c.v, 0, false, setup), c.drawn) << c.label;
        // What Setup leaves out, the fill would not have drawn.
        Target fresh;
        Rasterizer(fresh.frame).FillTriangle(c.v, PAINT, 255, OPAQUE);
        EXPECT_EQ(fresh.Painted() > 0, c.drawn) << c.label;
    }
}

TEST_F(RasterTest, ShortSpansTouchNoPixelPastTheirEndsNorPastTheLastRow) {
    // A nearer bar over the right half of the last row; the fill is behind it.
    for (int x = 8; x < 16; ++x) frame.depthRow(7)[x] = 0.9f;
    const Pixel beyond = frame.pixels()[16 * 8];  // the spare pixels after the picture
    // Spans of every length 1..15 ending on the last column of the last row.
    for (int length = 1; length < 16; ++length) {
        const float left = 16.0f - static_cast<float>(length);
        const ScreenVertex upper[3] = {At(left, 7.0f), At(16.0f, 7.0f), At(16.0f, 8.0f)};
        const ScreenVertex lower[3] = {At(left, 7.0f), At(16.0f, 8.0f), At(left, 8.0f)};
        Rasterizer(frame).FillTriangle(upper, PAINT, 255, OPAQUE);
        Rasterizer(frame).FillTriangle(lower, PAINT, 255, OPAQUE);
    }
    for (int x = 0; x < 16; ++x) {
        // The longest span starts at 1; the right half is behind the bar.
        const bool painted = x >= 1 && x < 8;
        EXPECT_EQ(frame.At(x, 7) == PAINT, painted) << "column " << x;
        EXPECT_FLOAT_EQ(frame.depthRow(7)[x], x >= 8 ? 0.9f : painted ? 0.5f : 0.0f) << "column " << x;
    }
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(frame.At(x, y), BACK) << x << "," << y;
    EXPECT_EQ(frame.pixels()[16 * 8], beyond);
}

TEST_F(RasterTest, AShortSpanKeepsEachPixelThatANearerOneCovers) {
    // Alternate pixels nearer than the span: the test passes and fails in turn.
    for (int x = 0; x < 16; x += 2) frame.depthRow(3)[x] = 0.9f;
    const ScreenVertex v[3] = {At(2.0f, 3.0f), At(13.0f, 3.0f), At(13.0f, 4.0f)};
    Rasterizer(frame).FillTriangle(v, PAINT, 255, OPAQUE);
    for (int x = 0; x < 16; ++x) {
        const float centre = static_cast<float>(x) + 0.5f;
        // The span at the row's centre runs from 7.5 to 13.
        const bool inSpan = centre >= 7.5f && centre <= 13.0f;
        EXPECT_EQ(frame.At(x, 3) == PAINT, inSpan && x % 2 == 1) << "column " << x;
    }
}

// How far a round of n sides strays from a true circle of `radius` pixels.
float OutlineError(int sides, float radius) { return radius * (1.0f - std::cos(3.14159265f / sides)); }
int SidesOf(const Mesh& openCylinder) { return static_cast<int>(openCylinder.triangleCount() / 2); }

TEST(ShapeMeshesTest, ARoundShapeHasTheFewestSidesThatKeepItsOutlineWithinTwoThirdsOfAPixel) {
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    int previous = ShapeMeshes::DETAIL_LEVELS;
    for (float radius = 0.5f; radius < 400.0f; radius *= 1.05f) {
        const int level = ShapeMeshes::DetailFor(radius);
        ASSERT_GE(level, 0);
        ASSERT_LT(level, ShapeMeshes::DETAIL_LEVELS);
        EXPECT_LE(level, previous) << "a larger shape never gets fewer sides, radius " << radius;
        previous = level;
        const int sides = SidesOf(meshes.cylinder(level));
        if (level > 0) {
            EXPECT_LE(OutlineError(sides, radius), 0.67f) << "radius " << radius;
        }
        if (level + 1 < ShapeMeshes::DETAIL_LEVELS) {
            EXPECT_GT(OutlineError(SidesOf(meshes.cylinder(level + 1)), radius), 0.6f)
                << "one level coarser would still have done, radius " << radius;
        }
    }
}

TEST(ShapeMeshesTest, EveryLevelIsClosedWoundOutwardsAndItsSharedCornersRebuildItsTriangles) {
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    auto check = [](const Mesh& m, const char* label, int level, bool outward) {
        ASSERT_EQ(m.indices.size(), m.positions.size()) << label << " " << level;
        ASSERT_LT(m.vertices.size(), m.positions.size()) << label << " " << level << ": corners are shared";
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            ASSERT_LT(m.indices[i], m.vertices.size());
            EXPECT_EQ(m.vertices[m.indices[i]], m.positions[i]) << label << " " << level << " corner " << i;
            if (!m.uvs.empty()) {
                EXPECT_EQ(m.vertexUvs[m.indices[i]], m.uvs[i]) << label << " " << level;
            }
        }
        if (!outward) return;
        for (std::size_t i = 0; i + 2 < m.positions.size(); i += 3) {
            const Vec3 a = m.positions[i], b = m.positions[i + 1], c = m.positions[i + 2];
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f), 0) << label << " " << level;
        }
    };
    for (int level = 0; level < ShapeMeshes::DETAIL_LEVELS; ++level) {
        check(meshes.sphere(level), "sphere", level, true);
        check(meshes.dome(level), "dome", level, true);
        check(meshes.cylinder(level), "cylinder", level, true);
    }
    for (int level = 0; level < ShapeMeshes::CLOSED_CYLINDER_LEVELS; ++level)
        check(meshes.closedCylinder(level), "closed cylinder", level, true);
    check(meshes.box(), "box", 0, true);
    // A picture's corners differ where most faces meet, so the box keeps those apart.
    EXPECT_GT(meshes.box().vertices.size(), 8u);
    check(ShapeMeshes::CylinderSector(90), "sector", 0, false);
}

TEST(ShapeMeshesTest, SmallerCoinsGetFewerSidesAndNoneFewerThanALargerOne) {
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    std::size_t previous = 0;
    for (float radius = 200.0f; radius > 0.5f; radius /= 1.1f) {
        const int level = ShapeMeshes::ClosedCylinderDetailFor(radius);
        ASSERT_GE(level, 0);
        ASSERT_LT(level, ShapeMeshes::CLOSED_CYLINDER_LEVELS);
        const std::size_t triangles = meshes.closedCylinder(level).triangleCount();
        if (previous > 0) {
            EXPECT_LE(triangles, previous) << "radius " << radius;
        }
        previous = triangles;
    }
    EXPECT_LT(meshes.closedCylinder(ShapeMeshes::ClosedCylinderDetailFor(4)).triangleCount(),
              meshes.closedCylinder(ShapeMeshes::ClosedCylinderDetailFor(100)).triangleCount());
}

}  // namespace
