/*
 * Checks the software rasterizer by the pixels and depths it leaves in small frames, and the
 * ready-made shape meshes by their counts and geometry. In the raster tests Setup turns three or
 * four corners into a TriangleSetup or refuses them, and FillTriangle paints from that setup or
 * straight from three corners. The results are held against hand-worked spans or against a second
 * way of filling the same area. The mesh tests walk the detail levels of the shared ShapeMeshes,
 * where a higher level number is a coarser shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/rasterizer.hpp"
#include "backends/sdl/shape_meshes.hpp"

using namespace platform;

namespace {

constexpr Pixel BACK = 0xFF101010u;
constexpr Pixel PAINT = 0xFFE02020u;
// A fill in this mode yields to nearer depths and stores its own where it paints; the short-span
// test below relies on both.
constexpr DepthMode OPAQUE{true, true, 0};

// A small target cleared to one colour at depth 0 (infinitely far).
struct Target {
    FrameBuffer frame{16, 8};
    Target() {
        frame.Fill(UnpackColor(BACK));
        frame.ClearDepth();
    }
    // Counts exact matches, so it suits fills at alpha 255. A blended pixel equals neither PAINT
    // nor BACK and would not be counted.
    int Painted() const {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) n += frame.At(x, y) == PAINT ? 1 : 0;
        return n;
    }
};

// Inheriting Target gives each test a freshly cleared `frame`; a test that compares several fills
// makes further Targets.
struct RasterTest : ::testing::Test, Target {
    // A larger invW is nearer. The default 0.5 therefore beats the cleared depth 0 and loses to
    // the 0.9 that some tests put in its way.
    static ScreenVertex At(float x, float y, float invW = 0.5f) { return {x, y, invW, 0, 0}; }
    // On a flat face whose depth slopes across the screen.
    static ScreenVertex Sloped(float x, float y) { return At(x, y, 0.2f + 0.03f * x + 0.05f * y); }
};

TEST_F(RasterTest, ATriangleReachingNoPixelCentreIsLeftOutAndOneReachingACentreIsKept) {
    Rasterizer raster(frame);
    TriangleSetup setup;
    struct Case {
        const char* label;
        ScreenVertex v[3];
        bool drawn;
    };
    // Pixel centres lie at .5. The first triangle spans x 3.1 to 3.4 and stops short of 3.5; the
    // second, 3.1 to 3.9, takes in 3.5; the third, 4.55 to 5.45, fits between 4.5 and 5.5 although
    // it is just as tall as the second.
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
        // Filled straight from the corners on a clean target, so this result does not lean on the
        // answer Setup gave above.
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
        // The two triangles share the diagonal from (left, 7) to (16, 8), which the row's centre
        // line crosses halfway. For length 15, left is 1 and the crossing is at 8.5: the lower
        // triangle covers 1 to 8.5 and the upper one 8.5 to 16, together the whole span.
        const float left = 16.0f - static_cast<float>(length);
        const ScreenVertex upper[3] = {At(left, 7.0f), At(16.0f, 7.0f), At(16.0f, 8.0f)};
        const ScreenVertex lower[3] = {At(left, 7.0f), At(16.0f, 8.0f), At(left, 8.0f)};
        Rasterizer(frame).FillTriangle(upper, PAINT, 255, OPAQUE);
        Rasterizer(frame).FillTriangle(lower, PAINT, 255, OPAQUE);
    }
    for (int x = 0; x < 16; ++x) {
        // The longest span starts at 1; the right half is behind the bar.
        const bool painted = x >= 1 && x < 8;
        // Column 0 is reached by no span, so it must keep both its colour and its cleared depth 0.
        // Columns 1 to 7 take the fill's 0.5, and columns 8 to 15 keep the bar's 0.9.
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
    // The slanted side runs from (2, 3) to (13, 4), so at the centre line y 3.5 it is at x 7.5.
    // Columns 7 to 12 are in the span, column 7 with its centre right on the edge, and the nearer
    // even columns leave 7, 9 and 11 to be painted.
    const ScreenVertex v[3] = {At(2.0f, 3.0f), At(13.0f, 3.0f), At(13.0f, 4.0f)};
    Rasterizer(frame).FillTriangle(v, PAINT, 255, OPAQUE);
    for (int x = 0; x < 16; ++x) {
        const float centre = static_cast<float>(x) + 0.5f;
        // The span at the row's centre runs from 7.5 to 13.
        const bool inSpan = centre >= 7.5f && centre <= 13.0f;
        EXPECT_EQ(frame.At(x, 3) == PAINT, inSpan && x % 2 == 1) << "column " << x;
    }
}

// A quad filled whole paints exactly the pixels, at the same depths, that its two triangles
// a-b-c and a-c-d paint: whether one or three of its sides bound a row's left end, with level
// sides, off the target's edges, and in either winding.
TEST_F(RasterTest, AQuadPaintsWhatItsTwoTrianglesPaint) {
    struct Case {
        const char* label;
        ScreenVertex v[4];
    };
    const Case cases[] = {
        {"square on pixel edges", {At(2, 1), At(9, 1), At(9, 6), At(2, 6)}},
        {"tall strip leaning right, one side left and three right",
         {At(3.3f, 0.2f), At(5.1f, 0.6f), At(9.7f, 7.4f), At(7.9f, 7.0f)}},
        {"kite, two sides of each kind", {At(8, 0.3f), At(13.6f, 3.1f), At(8.2f, 7.8f), At(2.4f, 4.6f)}},
        {"trapezoid with level top and bottom", {At(4.5f, 1.5f), At(10.5f, 1.5f), At(13.2f, 6.5f), At(1.7f, 6.5f)}},
        {"wound the other way", {At(2.6f, 6.2f), At(11.3f, 7.1f), At(12.8f, 0.9f), At(1.2f, 1.4f)}},
        {"over the target's edges", {At(-3.2f, -1.5f), At(19.4f, 0.4f), At(17.0f, 9.6f), At(-1.1f, 8.3f)}},
        {"sloping depth", {Sloped(1.2f, 0.7f), Sloped(14.6f, 1.3f), Sloped(13.9f, 7.2f), Sloped(0.8f, 6.6f)}},
    };
    for (const Case& c : cases) {
        // Two targets, so that neither fill can hide or depth-test against the other.
        Target quad, pair;
        TriangleSetup setup;
        Rasterizer raster(quad.frame);
        ASSERT_TRUE(raster.Setup(c.v, 0, false, setup)) << c.label;
        raster.FillTriangle(setup, PAINT, 255, OPAQUE);
        const ScreenVertex first[3] = {c.v[0], c.v[1], c.v[2]}, second[3] = {c.v[0], c.v[2], c.v[3]};
        Rasterizer(pair.frame).FillTriangle(first, PAINT, 255, OPAQUE);
        Rasterizer(pair.frame).FillTriangle(second, PAINT, 255, OPAQUE);
        // Without this, two blank frames would pass the comparison below.
        EXPECT_GT(quad.Painted(), 0) << c.label;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                ASSERT_EQ(quad.frame.At(x, y), pair.frame.At(x, y)) << c.label << " at " << x << "," << y;
                // Colours must match exactly, but depths get a small tolerance for float rounding.
                EXPECT_NEAR(quad.frame.depthRow(y)[x], pair.frame.depthRow(y)[x], 1e-5f) << c.label;
            }
    }
}

// The opaque fill works out its rows' spans eight at a time, the see-through one row by row:
// both cover the very same pixels, over many rows and across the target's edges.
TEST(RasterSpansTest, OpaqueAndSeeThroughFillsCoverTheSamePixels) {
    // The first four shapes are triangles whose last corner is repeated to fill the array. The
    // third is a sliver that can reach column 7's centre at x 7.5 and no other: its left side
    // passes that x near y 11.9 and again near 25.2, so rows 12 to 24 get one pixel each and its
    // other rows have empty spans.
    const ScreenVertex shapes[][4] = {
        {{2.3f, 0.4f, 0.5f}, {13.8f, 3.1f, 0.5f}, {6.1f, 37.6f, 0.5f}, {6.1f, 37.6f, 0.5f}},
        {{-4.0f, 5.5f, 0.5f}, {9.2f, -3.0f, 0.5f}, {21.0f, 44.0f, 0.5f}, {21.0f, 44.0f, 0.5f}},
        {{7.9f, 1.0f, 0.5f}, {8.3f, 39.0f, 0.5f}, {7.2f, 20.0f, 0.5f}, {7.2f, 20.0f, 0.5f}},
        {{1.5f, 9.0f, 0.5f}, {14.5f, 9.0f, 0.5f}, {8.0f, 30.5f, 0.5f}, {8.0f, 30.5f, 0.5f}},
        {{3.3f, 2.2f, 0.5f}, {5.1f, 2.6f, 0.5f}, {12.7f, 35.4f, 0.5f}, {10.9f, 35.0f, 0.5f}},
        {{8.0f, -2.0f, 0.5f}, {18.0f, 17.0f, 0.5f}, {8.5f, 41.0f, 0.5f}, {-3.0f, 22.0f, 0.5f}},
    };
    for (std::size_t n = 0; n < std::size(shapes); ++n) {
        const bool quad = n >= 4;
        auto fill = [&](std::uint32_t alpha) {
            FrameBuffer frame(16, 40);
            frame.Fill(UnpackColor(BACK));
            frame.ClearDepth();
            Rasterizer raster(frame);
            TriangleSetup setup;
            const ScreenVertex tri[3] = {shapes[n][0], shapes[n][1], shapes[n][2]};
            // The array's length selects the kind of shape: four corners set up a quad, three a
            // triangle.
            const bool drawn = quad ? raster.Setup(shapes[n], 0, false, setup) : raster.Setup(tri, 0, false, setup);
            // The lambda returns a frame, so a fatal ASSERT would not compile here; the `if` below
            // keeps a refused setup from being filled.
            EXPECT_TRUE(drawn) << "shape " << n;
            if (drawn) raster.FillTriangle(setup, PAINT, alpha, alpha == 255 ? OPAQUE : DepthMode{true, false, 0});
            return frame;
        };
        const FrameBuffer opaque = fill(255), seeThrough = fill(128);
        int covered = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 16; ++x) {
                // Compared with BACK rather than PAINT, because at alpha 128 the painted pixels
                // are a blend of the two.
                const bool painted = opaque.At(x, y) != BACK;
                covered += painted;
                EXPECT_EQ(painted, seeThrough.At(x, y) != BACK) << "shape " << n << " at " << x << "," << y;
            }
        EXPECT_GT(covered, 0) << "shape " << n;
    }
}

TEST_F(RasterTest, QuadsSharingASideLeaveNoGapAndPaintNoPixelTwice) {
    // A fan of slanted quads around one corner covers the target: each pixel centre in exactly one.
    const ScreenVertex centre = At(7.3f, 3.6f);
    // The rim lies outside the 16 by 8 target and is listed in order around it. Each quad takes
    // the centre and three rim points in a row, and the next quad starts at the last of these, so
    // neighbours share the side from the centre to that point. The middle rim point lies on a
    // straight side, so these quads also try a corner without a bend.
    const ScreenVertex rim[] = {At(-1, -1), At(6.2f, -1), At(17, -1), At(17, 4.1f), At(17, 9), At(9.4f, 9), At(-1, 9),
                                At(-1, 2.8f)};
    constexpr int RIM = sizeof rim / sizeof rim[0];
    std::vector<int> hits(16 * 8, 0);
    for (int i = 0; i < RIM; i += 2) {
        // The remainder closes the fan: the last quad, with i at 6, uses rim points 6, 7 and 0.
        const ScreenVertex q[4] = {centre, rim[i], rim[(i + 1) % RIM], rim[(i + 2) % RIM]};
        // One target per quad, since on a shared one a pixel painted twice would look the same as
        // one painted once.
        Target one;
        TriangleSetup setup;
        Rasterizer raster(one.frame);
        ASSERT_TRUE(raster.Setup(q, 0, false, setup)) << "quad " << i / 2;
        raster.FillTriangle(setup, PAINT, 255, OPAQUE);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) hits[static_cast<std::size_t>(y * 16 + x)] += one.frame.At(x, y) == PAINT;
    }
    // A count of 0 would be a gap between quads, 2 or more an overlap.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(hits[static_cast<std::size_t>(y * 16 + x)], 1) << x << "," << y;
}

TEST_F(RasterTest, AQuadThatIsNotConvexOrHasNoAreaIsRefused) {
    TriangleSetup setup;
    Rasterizer raster(frame);
    struct Case {
        const char* label;
        ScreenVertex v[4];
        bool convex;
    };
    // The flat quad shows that being convex is not enough: IsConvex accepts it, as no corner turns
    // the wrong way, and Setup still refuses it for having no area. In the darts the corner (5, 4)
    // is pushed inside the triangle of the other three.
    const Case cases[] = {
        {"flat", {At(1, 2), At(5, 2), At(9, 2), At(13, 2)}, true},
        {"bow tie", {At(1, 1), At(12, 7), At(12, 1), At(1, 7)}, false},
        {"lopsided bow tie", {At(1, 1), At(14, 7), At(11, 1), At(2, 6)}, false},
        {"dart", {At(1, 1), At(12, 4), At(1, 7), At(5, 4)}, false},
        {"dart wound the other way", {At(5, 4), At(1, 7), At(12, 4), At(1, 1)}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rasterizer::IsConvex(c.v), c.convex) << c.label;
        EXPECT_FALSE(raster.Setup(c.v, 0, false, setup)) << c.label;
    }
    // A quad with a corner in line with its sides is still convex.
    const ScreenVertex straightCorner[4] = {At(1, 1), At(7, 1), At(13, 1), At(7, 7)};
    EXPECT_TRUE(Rasterizer::IsConvex(straightCorner));
    EXPECT_TRUE(raster.Setup(straightCorner, 0, false, setup));
}

// How far a round of n sides strays from a true circle of `radius` pixels.
float OutlineError(int sides, float radius) { return radius * (1.0f - std::cos(3.14159265f / sides)); }
// Each side of an open cylinder is a rectangle of two triangles, so 24 triangles mean 12 sides.
// The count would be wrong for a cylinder with caps.
int SidesOf(const Mesh& openCylinder) { return static_cast<int>(openCylinder.triangleCount() / 2); }

TEST(ShapeMeshesTest, ARoundShapeHasTheFewestSidesThatKeepItsOutlineWithinTwoThirdsOfAPixel) {
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    // One past the coarsest level, so the first comparison in the loop holds for whichever valid
    // level comes first.
    int previous = ShapeMeshes::DETAIL_LEVELS;
    for (float radius = 0.5f; radius < 400.0f; radius *= 1.05f) {
        const int level = ShapeMeshes::DetailFor(radius);
        ASSERT_GE(level, 0);
        ASSERT_LT(level, ShapeMeshes::DETAIL_LEVELS);
        EXPECT_LE(level, previous) << "a larger shape never gets fewer sides, radius " << radius;
        previous = level;
        const int sides = SidesOf(meshes.cylinder(level));
        // Level 0 is excused because there is nothing finer to choose once a shape is large
        // enough. As a measure, 12 sides at radius 10 stray by 10 * (1 - cos 15°), about 0.34
        // pixels.
        if (level > 0) {
            EXPECT_LE(OutlineError(sides, radius), 0.67f) << "radius " << radius;
        }
        // The next coarser level must miss the mark, or a finer shape than needed was chosen. The
        // bound is 0.6 rather than 0.67, so where the coarser error falls between the two, either
        // choice passes.
        if (level + 1 < ShapeMeshes::DETAIL_LEVELS) {
            EXPECT_GT(OutlineError(SidesOf(meshes.cylinder(level + 1)), radius), 0.6f)
                << "one level coarser would still have done, radius " << radius;
        }
    }
}

TEST(ShapeMeshesTest, EveryLevelIsClosedWoundOutwardsAndItsSharedCornersRebuildItsTriangles) {
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    // A failed ASSERT leaves this lambda and not the test, so the remaining meshes are still
    // checked.
    auto check = [](const Mesh& m, const char* label, int level, bool outward) {
        // `positions` holds three corners for each triangle in turn, and `indices` names the
        // shared vertex behind each of those entries.
        ASSERT_EQ(m.indices.size(), m.positions.size()) << label << " " << level;
        ASSERT_LT(m.vertices.size(), m.positions.size()) << label << " " << level << ": corners are shared";
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            ASSERT_LT(m.indices[i], m.vertices.size());
            EXPECT_EQ(m.vertices[m.indices[i]], m.positions[i]) << label << " " << level << " corner " << i;
            // Texture coordinates are optional; where a mesh has them, a shared vertex must match
            // in these as well as in position.
            if (!m.uvs.empty()) {
                EXPECT_EQ(m.vertexUvs[m.indices[i]], m.uvs[i]) << label << " " << level;
            }
        }
        if (!outward) return;
        for (std::size_t i = 0; i + 2 < m.positions.size(); i += 3) {
            // The triangle's normal must point the same way as the line from the origin to its
            // middle, which works for shapes built around the origin. Corners (1,0,0), (0,1,0),
            // (0,0,1) give the normal (1,1,1) and a product of 1; swapping two of them gives -1.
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

TEST(ShapeMeshesTest, FacesRebuildEveryTriangleAndJoinOnlyFlatConvexPairs) {
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    auto check = [](const Mesh& m, const std::string& label, std::size_t expectedQuads) {
        // `triangle` is the next triangle not yet accounted for. Faces must follow the mesh's
        // triangle order: one with three corners uses up one triangle, one with four uses up two.
        std::size_t triangle = 0, quads = 0;
        for (const MeshFace& f : m.faces) {
            ASSERT_TRUE(f.count == 3 || f.count == 4) << label;
            auto corner = [&](std::size_t t, int c) { return m.indices[t * 3 + static_cast<std::size_t>(c)]; };
            if (f.count == 3) {
                for (int c = 0; c < 3; ++c) EXPECT_EQ(f.corners[c], corner(triangle, c)) << label;
                ++triangle;
                continue;
            }
            ++quads;
            // In order around the face, made of the next two triangles, flat and convex.
            const Vec3 p[4] = {m.vertices[f.corners[0]], m.vertices[f.corners[1]], m.vertices[f.corners[2]],
                               m.vertices[f.corners[3]]};
            // Taken from the first of the two triangles, it serves as the reference for both
            // winding and flatness.
            const Vec3 normal = glm::cross(m.positions[triangle * 3 + 1] - m.positions[triangle * 3],
                                           m.positions[triangle * 3 + 2] - m.positions[triangle * 3]);
            for (int i = 0; i < 4; ++i) {
                // The turn from one side to the next must agree with the normal at all four
                // corners. The strict comparison also rejects a corner in line with its
                // neighbours.
                const Vec3 turn = glm::cross(p[(i + 1) % 4] - p[i], p[(i + 2) % 4] - p[(i + 1) % 4]);
                EXPECT_GT(glm::dot(turn, normal), 0) << label << ": convex, wound as its triangles";
                // With the normal at unit length, this product is the corner's distance from the
                // plane through p[0].
                EXPECT_NEAR(glm::dot(p[i] - p[0], glm::normalize(normal)), 0, 1e-5f) << label << ": flat";
            }
            triangle += 2;
        }
        // The faces must have used up exactly the mesh's triangles, with none left out at the end.
        EXPECT_EQ(triangle, m.triangleCount()) << label;
        EXPECT_EQ(quads, expectedQuads) << label;
    };
    for (int level = 0; level < ShapeMeshes::DETAIL_LEVELS; ++level) {
        const std::string at = " level " + std::to_string(level);
        // The dome and sphere counts below also use this number, so at each level the round shapes
        // must have as many sides as the tube.
        const std::size_t sides = meshes.cylinder(level).triangleCount() / 2;
        check(meshes.cylinder(level), "tube" + at, sides);
        // Every band but those at the poles, whose triangles meet in a point.
        const std::size_t domeTriangles = meshes.dome(level).triangleCount();
        // One ring of `sides` triangles meets at the dome's pole and stays unjoined; the others
        // pair up. With 12 sides and 60 triangles that makes (60 - 12) / 2 = 24 quads. The sphere
        // has two poles and so loses two rings.
        check(meshes.dome(level), "dome" + at, (domeTriangles - sides) / 2);
        check(meshes.sphere(level), "sphere" + at, (meshes.sphere(level).triangleCount() - 2 * sides) / 2);
    }
    check(meshes.box(), "box", 6);
    check(meshes.quad(), "square", 1);
}

TEST(ShapeMeshesTest, SmallerCoinsGetFewerSidesAndNoneFewerThanALargerOne) {
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    std::size_t previous = 0;
    // Runs from large to small, so the triangle count may stay or fall from step to step but not
    // rise.
    for (float radius = 200.0f; radius > 0.5f; radius /= 1.1f) {
        const int level = ShapeMeshes::ClosedCylinderDetailFor(radius);
        ASSERT_GE(level, 0);
        ASSERT_LT(level, ShapeMeshes::CLOSED_CYLINDER_LEVELS);
        const std::size_t triangles = meshes.closedCylinder(level).triangleCount();
        // Zero means there is no earlier radius to compare with yet.
        if (previous > 0) {
            EXPECT_LE(triangles, previous) << "radius " << radius;
        }
        previous = triangles;
    }
    // The loop would also pass if every level had the same count, so this asks for a real drop
    // between radius 100 and radius 4.
    EXPECT_LT(meshes.closedCylinder(ShapeMeshes::ClosedCylinderDetailFor(4)).triangleCount(),
              meshes.closedCylinder(ShapeMeshes::ClosedCylinderDetailFor(100)).triangleCount());
}

}  // namespace
