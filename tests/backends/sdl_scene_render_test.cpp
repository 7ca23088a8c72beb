/*
 * Renders small scenes off screen and checks the colour at the pixels where a camera projects
 * known world points, so that shape, visibility, colour and projection are tested together. The
 * fixture's Draw advances its world by one step and renders it; AtWorld then asks the same camera
 * where a point lands and reads the frame there. Tests that compare states change the scene and
 * call Draw again, since a frame keeps its old picture until the next render. Three tests build a
 * fresh local world on each pass instead and share only the renderer and the frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "sdl_render_fixture.hpp"

using namespace platform;
using namespace render_test;

namespace {

constexpr Color YELLOW{0.95f, 0.85f, 0.1f, 1};

// A camera at the origin looking along +z, and the renderer drawing a quarter-size frame.
struct SceneRenderTest : ::testing::Test {
    // Declared before the renderer, so that it is set up first and torn down last.
    SdlLibrary library{SdlLibrary::Use::Drawing};
    World world;
    SoftwareRenderer renderer;
    FrameBuffer frame{270, 480};
    Camera* camera = nullptr;

    SceneRenderTest() {
        GameObject& c = world.CreateObject("MainCamera");
        c.SetTag(Camera::MAIN_CAMERA_TAG);
        camera = &c.AddComponent<Camera>();
        camera->SetBackgroundColor(BACKGROUND);
    }

    Visual& Add(VisualShape shape, Vec3 position, Vec3 size, Color color, Vec3 euler = Vec3(0)) {
        GameObject& g = world.CreateObject("Shape");
        g.transform().SetPosition(position);
        g.transform().SetEulerAngles(euler);
        return g.AddComponent<Visual>(shape, size, color);
    }
    void Draw() {
        world.Step(1.0 / 60);
        renderer.Render(world, frame);
    }
    // Projects with the fixture's own camera, so it fits only pictures of the fixture's world;
    // tests with a local world go through AtScreen and their own view. It reads the last rendered
    // frame, so a Draw must come after any change.
    Pixel AtWorld(Vec3 p) { return AtScreen(frame, Vec2(camera->WorldToScreenPoint(p))); }
};

TEST_F(SceneRenderTest, EachShapeShowsItsColourWhereTheCameraProjectsIt) {
    struct Case {
        const char* label;
        VisualShape shape;
        Vec3 position, size, euler;
        Color color;
    };
    // Each position is the shape's centre, and each shape is convex around it, so the pixel where
    // the centre projects is covered however the shape is turned. The thin sides of 0.01 make the
    // quads flat along that axis.
    const Case cases[] = {
        {"box ahead", VisualShape::Box, {0, 0, 10}, {2, 2, 2}, {0, 0, 0}, RED},
        {"turned box off centre", VisualShape::Box, {2, -1, 12}, {2, 1, 3}, {30, 45, 10}, GREEN},
        {"sphere up left", VisualShape::Sphere, {-2, 1.5f, 9}, {1.5f, 1.5f, 1.5f}, {0, 0, 0}, BLUE},
        {"capsule lying across", VisualShape::Capsule, {0, -2, 10}, {5, 1.2f, 1.2f}, {0, 0, 0}, YELLOW},
        {"quad facing the camera", VisualShape::Quad, {1, 2, 8}, {2, 1, 0.01f}, {0, 0, 0}, GREEN},
        {"floor quad seen from above", VisualShape::Quad, {0, -3, 10}, {6, 0.01f, 6}, {0, 0, 0}, RED},
        {"coin tipped toward the camera", VisualShape::Cylinder, {-1, 0, 8}, {2, 0.2f, 2}, {-60, 0, 0}, YELLOW},
    };
    for (const Case& c : cases) {
        // A world for each case keeps the shapes from hiding one another. The frame is reused, so
        // the corner check also fails if a render leaves something of the former picture there.
        World local;
        GameObject& cam = local.CreateObject("MainCamera");
        Camera& view = cam.AddComponent<Camera>();
        view.SetBackgroundColor(BACKGROUND);
        GameObject& g = local.CreateObject("Shape");
        g.transform().SetPosition(c.position);
        g.transform().SetEulerAngles(c.euler);
        g.AddComponent<Visual>(c.shape, c.size, c.color);
        local.Step(1.0 / 60);
        renderer.Render(local, frame);
        const Vec3 screen = view.WorldToScreenPoint(c.position);
        EXPECT_TRUE(SameHue(AtScreen(frame, Vec2(screen)), c.color)) << c.label;
        EXPECT_TRUE(Near(AtScreen(frame, {20, 20}), BACKGROUND)) << c.label << ": the corner stays empty";
    }
}

TEST_F(SceneRenderTest, APieSliceOfACylinderCoversItsOwnSideOnly) {
    // A disc lying flat below the camera, seen from above: a quarter slice toward +z (up on
    // the screen once tilted) and a half toward -x.
    camera->transform().SetEulerAngles({90, 0, 0});
    // The sweep is centred on +z: 90 degrees reach 45 to either side. The disc's radius is 3 and
    // the points probed below lie about 2 from its axis, so a miss comes from the sweep and not
    // from the rim.
    Visual& quarter = Add(VisualShape::Cylinder, {0, -10, 0}, {6, 0.1f, 6}, RED);
    quarter.SetSweepDegrees(90);
    // Turned by 270 degrees, the middle of this slice points toward -x. It shares the 45 degrees
    // between +z and -x with the quarter, so it lies 0.2 lower to keep the two surfaces out of one
    // plane.
    Visual& half = Add(VisualShape::Cylinder, {0, -10.2f, 0}, {6, 0.1f, 6}, BLUE, {0, 270, 0});
    half.SetSweepDegrees(180);
    Draw();
    EXPECT_TRUE(SameHue(AtWorld({0, -10, 2}), RED));         // inside the quarter
    EXPECT_TRUE(SameHue(AtWorld({-2, -10.2f, 0.3f}), BLUE));  // the half toward -x
    EXPECT_TRUE(Near(AtWorld({2, -10, -0.5f}), BACKGROUND));  // +x, -z: nobody's slice
    EXPECT_TRUE(SameHue(AtWorld({1.2f, -10, 1.6f}), RED));  // 37 degrees off +z: still the quarter
    EXPECT_TRUE(Near(AtWorld({1.6f, -10, 1.2f}), BACKGROUND));  // 53 degrees: past its edge
}

// The pass with the near box made last would succeed by painting in creation order alone; the pass
// with it made first needs a real depth comparison.
TEST_F(SceneRenderTest, NearerSurfacesHideFartherOnesWhicheverWasMadeFirst) {
    for (bool nearFirst : {true, false}) {
        World local;
        GameObject& cam = local.CreateObject("MainCamera");
        Camera& view = cam.AddComponent<Camera>();
        auto add = [&](Vec3 p, Vec3 size, Color color) {
            GameObject& g = local.CreateObject("Box");
            g.transform().SetPosition(p);
            g.AddComponent<Visual>(VisualShape::Box, size, color);
        };
        if (nearFirst) add({0, 0, 8}, {1, 1, 1}, RED);
        add({0, 0, 12}, {6, 6, 1}, GREEN);
        if (!nearFirst) add({0, 0, 8}, {1, 1, 1}, RED);
        local.Step(1.0 / 60);
        renderer.Render(local, frame);
        EXPECT_TRUE(SameHue(AtScreen(frame, Vec2(view.WorldToScreenPoint({0, 0, 8}))), RED)) << nearFirst;
        // A point on the green box's front face, seen past the red one: it lies at 2 / 11.5 = 0.17
        // off the axis, while the red front face ends at 0.5 / 7.5 = 0.07.
        EXPECT_TRUE(SameHue(AtScreen(frame, Vec2(view.WorldToScreenPoint({2, 2, 11.5f}))), GREEN)) << nearFirst;
    }
}

TEST_F(SceneRenderTest, CoarserRoundShapesTakeFewerTrianglesAndCoverTheSamePlace) {
    struct Case {
        const char* label;
        VisualShape shape;
        Vec3 size;
    };
    const Case cases[] = {{"sphere", VisualShape::Sphere, {3, 3, 3}},
                          {"capsule", VisualShape::Capsule, {1.5f, 4, 1.5f}},
                          {"coin", VisualShape::Cylinder, {3, 0.4f, 3}}};
    for (const Case& c : cases) {
        // Slot 0 holds the count at full detail, slot 1 the count when coarser by 2.
        std::size_t triangles[2] = {0, 0};
        for (int coarser : {0, 2}) {
            World local;
            Camera& view = local.CreateObject("MainCamera").AddComponent<Camera>();
            GameObject& g = local.CreateObject("Shape");
            g.transform().SetPosition({0, 0, 10});
            g.transform().SetEulerAngles({-50, 0, 0});
            g.AddComponent<Visual>(c.shape, c.size, RED).SetCoarser(coarser);
            local.Step(1.0 / 60);
            renderer.Render(local, frame);
            // Read right after its own render. The comparison below needs a count that starts
            // afresh with each Render: a running total would make the second, coarser pass the
            // larger one.
            triangles[coarser ? 1 : 0] = renderer.trianglesDrawn();
            EXPECT_TRUE(SameHue(AtScreen(frame, Vec2(view.WorldToScreenPoint({0, 0, 10}))), RED))
                << c.label << " coarser by " << coarser;
        }
        EXPECT_LT(triangles[1], triangles[0]) << c.label;
        EXPECT_GT(triangles[1], 0u) << c.label;
    }
}

TEST_F(SceneRenderTest, TheFacesOfATurnedBoxAreLitDifferently) {
    Add(VisualShape::Box, {0, -0.5f, 8}, {3, 3, 3}, {0.8f, 0.8f, 0.8f, 1}, {0, 45, 0});
    camera->transform().SetEulerAngles({20, 0, 0});
    Draw();
    // Left face, right face and the top as seen from above.
    const Pixel left = AtWorld({-0.8f, -0.5f, 8 - 1.5f * 0.7071f});
    // The depth is 8 - 1.06 = 6.94. Both side points lie a little inside the box, just behind the
    // middle of their face, so the line of sight to each passes through that face and not through
    // the near edge at x = 0.
    const Pixel right = AtWorld({0.8f, -0.5f, 8 - 1.5f * 0.7071f});
    const Pixel top = AtWorld({0, 1.0f, 8});
    EXPECT_NE(left, right);
    EXPECT_NE(top, left);
    // Light may only scale the grey: the three channels stay level within the tolerance, and the
    // brightest is at least 0.3 * 0.8 = 0.24.
    for (Pixel p : {left, right, top}) EXPECT_TRUE(SameHue(p, {0.8f, 0.8f, 0.8f, 1})) << std::hex << p;
}

TEST_F(SceneRenderTest, TheHigherDrawOrderWinsBetweenSurfacesInOnePlane) {
    Visual& first = Add(VisualShape::Quad, {0, 0, 10}, {2, 2, 0.01f}, RED);
    Visual& second = Add(VisualShape::Quad, {0, 0, 10}, {2, 2, 0.01f}, GREEN);
    // Both quads lie at the same depth, so depth cannot choose between them. The order is first
    // raised on the quad made first, which rules out that the last one made simply wins.
    first.SetDrawOrder(1);
    Draw();
    EXPECT_TRUE(SameHue(AtWorld({0, 0, 10}), RED));
    second.SetDrawOrder(2);
    Draw();
    EXPECT_TRUE(SameHue(AtWorld({0, 0, 10}), GREEN));
}

TEST_F(SceneRenderTest, MaterialsColourTheirVisualsAndHiddenOnesAreNotDrawn) {
    Visual& v = Add(VisualShape::Box, {0, 0, 10}, {2, 2, 2}, RED);
    MaterialLibrary::Instance().Define("Paint", BLUE);
    v.SetMaterial("Paint");
    Draw();
    EXPECT_TRUE(SameHue(AtWorld({0, 0, 10}), BLUE));
    // Only the library entry changes here; the visual keeps the name it was given, so the colour
    // has to be looked up again when it is drawn.
    MaterialLibrary::Instance().Define("Paint", GREEN);
    Draw();
    EXPECT_TRUE(SameHue(AtWorld({0, 0, 10}), GREEN)) << "every user of a material follows its colour";

    v.SetVisible(false);
    Draw();
    EXPECT_TRUE(Near(AtWorld({0, 0, 10}), BACKGROUND));
    // Shown again first, so that only the inactive object can explain the empty pixel that
    // follows.
    v.SetVisible(true);
    v.gameObject().SetActive(false);
    Draw();
    EXPECT_TRUE(Near(AtWorld({0, 0, 10}), BACKGROUND));
}

TEST_F(SceneRenderTest, SeeThroughShapesBlendWithWhatIsBehind) {
    Add(VisualShape::Box, {0, 0, 12}, {4, 4, 1}, RED);
    Add(VisualShape::Quad, {0, 0, 8}, {2, 2, 0.01f}, {1, 1, 1, 0.5f});
    Draw();
    const Color c = ColorOf(AtWorld({0, 0, 8}));
    // Before shading, half white over red gives r = 0.5 + 0.45 = 0.95 and g = 0.5 + 0.05 = 0.55, a
    // gap of 0.4. The limit of 0.2 leaves room for the light. Green above 0.25 cannot come from
    // the red box, which has 0.1.
    EXPECT_GT(c.r, c.g + 0.2f) << "the red shows through";
    EXPECT_GT(c.g, 0.25f) << "and the white lies over it";
}

TEST_F(SceneRenderTest, LabelsAndThreeDimensionalTextsAreWrittenOnTheirSurfaces) {
    Visual& bill = Add(VisualShape::Box, {-1.5f, 0, 8}, {2.5f, 1.2f, 0.05f}, {0.6f, 0.85f, 0.6f, 1});
    bill.SetLabel("$50");
    Visual& text = Add(VisualShape::Text3D, {1.5f, 0, 8}, {2.5f, 0.8f, 0.01f}, YELLOW);
    text.SetLabel("PAY");
    Draw();
    // The label darkens part of the bill's face; the text draws yellow in its box and nowhere else.
    const Vec2 billCentre(camera->WorldToScreenPoint({-1.5f, 0, 8}));
    // The bill reaches 1.25 and 0.6 from its centre; this point is 1.2 and 0.55 away, so the box
    // measured from it stays just inside the edges and the dark background is not counted as
    // writing.
    const Vec2 billCorner(camera->WorldToScreenPoint({-0.3f, 0.55f, 8}));
    const float halfW = billCorner.x - billCentre.x, halfH = billCorner.y - billCentre.y;
    int dark = 0, yellow = 0, yellowOutside = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Pixel p = frame.At(x, y);
            // The centre of the frame pixel in reference units, the reverse of AtScreen. One frame
            // pixel is 4 units wide, so x = 0 gives 2, and the top row y = 0 gives 1918 because
            // screen y runs upward.
            const Vec2 s((x + 0.5f) * Screen::width() / frame.width(), (1 - (y + 0.5f) / frame.height()) * Screen::height());
            const bool onBill = std::fabs(s.x - billCentre.x) < halfW && std::fabs(s.y - billCentre.y) < halfH;
            // The bare face adds up to 0.6 + 0.85 + 0.6 = 2.05 before shading, so a sum below 1
            // marks the writing.
            if (onBill && Brightness(p) < 1.0f) ++dark;
            if (SameHue(p, YELLOW, 0.2f, 0.15f)) {
                const Vec2 t(camera->WorldToScreenPoint({1.5f, 0, 8}));
                // The upper right corner of the text's box: half of 2.5 and half of 0.8 from its
                // centre. The 4 units added below allow one frame pixel of rounding at the border.
                const Vec2 tc(camera->WorldToScreenPoint({2.75f, 0.4f, 8}));
                if (std::fabs(s.x - t.x) < tc.x - t.x + 4 && std::fabs(s.y - t.y) < tc.y - t.y + 4) ++yellow;
                else ++yellowOutside;
            }
        }
    EXPECT_GT(dark, 30);
    EXPECT_GT(yellow, 30);
    EXPECT_EQ(yellowOutside, 0);
}

TEST_F(SceneRenderTest, CameraShakeMovesTheViewAndTheProjectionWithIt) {
    Add(VisualShape::Box, {0, 0, 10}, {1, 1, 1}, RED);
    Add(VisualShape::Box, {2, 1, 10}, {1, 1, 1}, GREEN);
    Draw();
    const FrameBuffer still = frame;
    CameraShaker::Instance().ShakeOnce(4, 10, 0.05f, 1.0f);
    // Six steps are a tenth of a second, enough for the shake to move the camera. The check that
    // it is still shaking comes before the pictures are compared, since a finished shake could
    // leave them equal.
    for (int i = 0; i < 6; ++i) world.Step(1.0 / 60);
    renderer.Render(world, frame);
    ASSERT_TRUE(CameraShaker::Instance().isShaking());
    EXPECT_NE(std::vector<Pixel>(still.pixels(), still.pixels() + still.width() * still.height()),
              std::vector<Pixel>(frame.pixels(), frame.pixels() + frame.width() * frame.height()));
    // What is drawn under a point is what a ray through it would hit.
    EXPECT_TRUE(SameHue(AtWorld({0, 0, 9.5f}), RED));
    // The front faces of both boxes are at z = 9.5. AtWorld projects through the shaken camera, so
    // this fails if the drawing and WorldToScreenPoint use different views.
    EXPECT_TRUE(SameHue(AtWorld({2, 1, 9.5f}), GREEN));
}

TEST_F(SceneRenderTest, ParticlesShowAsABurstThatFades) {
    ParticleSettings burst;
    burst.looping = false;
    burst.duration = 0.2f;
    burst.burstCount = 40;
    burst.rateOverTime = 0;
    // Equal limits take the chance out of the lifetime: each particle lives for 0.5 seconds, which
    // the step counts below rely on.
    burst.startLifetimeMin = burst.startLifetimeMax = 0.5f;
    burst.startSpeedMin = burst.startSpeedMax = 2;
    burst.startSize = 0.3f;
    burst.startColor = YELLOW;
    burst.spreadAngle = 60;
    GameObject& emitter = world.CreateObject("Burst");
    emitter.transform().SetPosition({0, 0, 10});
    auto& ps = emitter.AddComponent<ParticleSystem>(burst);
    // Counts over the whole frame, as the particles' places are not known. The shade limit is
    // lowered to 0.2 so that dimmer yellow counts too.
    auto countYellow = [&] {
        int n = 0;
        for (int i = 0; i < frame.width() * frame.height(); ++i) n += SameHue(frame.pixels()[i], YELLOW, 0.2f) ? 1 : 0;
        return n;
    };
    Draw();
    ps.Play();
    // Five steps bring the burst to about 0.08 seconds, well within its life. The 60 steps further
    // down pass 1 second, when even a particle born at the end of the 0.2 second duration would
    // have died at 0.7.
    for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);
    renderer.Render(world, frame);
    EXPECT_GT(countYellow(), 40);
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    renderer.Render(world, frame);
    EXPECT_EQ(countYellow(), 0) << "gone once their life is over";
}

TEST_F(SceneRenderTest, APhotoIsWhatItsCameraSeesAndShowsOnASurfaceByName) {
    // Level with the main camera and 10 units to its side, so out of its view: green on the card
    // can only have come through the photo.
    Add(VisualShape::Sphere, {10, 0, 0}, {2, 2, 2}, GREEN);
    GameObject& photoCam = world.CreateObject("PhotoCam");
    photoCam.transform().SetPosition({10, 0, -4});
    Camera& lens = photoCam.AddComponent<Camera>();
    lens.SetFieldOfView(35);
    lens.SetBackgroundColor({1, 1, 1, 1});
    // Being disabled keeps this camera from drawing to the screen, but CaptureCamera still takes
    // its picture when handed it directly.
    lens.SetEnabled(false);
    Visual& card = Add(VisualShape::Quad, {0, 0, 8}, {2, 2.5f, 0.01f}, {1, 1, 1, 1});
    // Names a picture that does not exist yet. The capture below stores its image under the same
    // name, and the card picks it up without being touched again.
    card.SetTexture("Photo_1");
    Draw();
    // The wide tolerance allows for light dimming the white card; it still tells white from the
    // dark background.
    EXPECT_TRUE(Near(AtWorld({0, 0, 8}), {1, 1, 1, 1}, 0.45f)) << "nothing taken yet: the card is plain";

    const RgbaImage& photo = renderer.CaptureCamera(world, lens, 64, 80, "Photo_1");
    ASSERT_EQ(photo.width, 64);
    ASSERT_EQ(photo.height, 80);
    // Texels are stored row by row: row 40, column 32 is the middle of 64 x 80. Index 2 * 64 + 2
    // is a spot near a corner, clear of the sphere.
    EXPECT_TRUE(SameHue(photo.texels[40 * 64 + 32], GREEN)) << "the sphere in the middle";
    EXPECT_TRUE(Near(photo.texels[2 * 64 + 2], {1, 1, 1, 1})) << "the photo camera's own background";
    Draw();
    EXPECT_TRUE(SameHue(AtWorld({0, 0, 8}), GREEN)) << "the card shows the picture";
    EXPECT_TRUE(Near(AtWorld({0.9f, 1.15f, 8}), {1, 1, 1, 1}, 0.45f));
    EXPECT_TRUE(Near(AtScreen(frame, {60, 1860}), BACKGROUND)) << "the disabled camera draws nothing on screen";
}

TEST_F(SceneRenderTest, ShapesReachingBehindTheCameraAreCutAtTheNearPlane) {
    // The floor runs from z = -30 to 30, so some of its corners lie behind the viewer. Dividing by
    // their depth would give meaningless screen positions; the surface has to be cut in front of
    // the camera before it is projected.
    Add(VisualShape::Box, {0, -2, 0}, {6, 0.2f, 60}, GREEN);  // a floor under and behind the viewer
    Draw();
    EXPECT_TRUE(SameHue(AtScreen(frame, {540, 40}), GREEN)) << "the floor reaches the bottom of the screen";
    EXPECT_TRUE(Near(AtScreen(frame, {540, 1800}), BACKGROUND));
}

TEST_F(SceneRenderTest, WithoutACameraOnlyTheEmptyScreenShows) {
    Add(VisualShape::Box, {0, 0, 10}, {2, 2, 2}, RED);
    camera->SetEnabled(false);
    Draw();
    // The first point is the middle of the screen, where the box would show if a disabled camera
    // were still used; the others are near two opposite corners.
    for (Vec2 p : {Vec2(540, 960), Vec2(10, 10), Vec2(1070, 1910)})
        EXPECT_TRUE(Near(AtScreen(frame, p), SoftwareRenderer::NO_CAMERA_BACKGROUND));
}

}  // namespace
