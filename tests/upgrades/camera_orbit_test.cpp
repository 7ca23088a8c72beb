/*
 * Checks how the upgrade camera turns, both under a finger and by itself towards an item. A drag
 * across the full width turns yaw by 180 degrees and one over the full height turns pitch by 90,
 * with yaw wrapped and pitch held between -20 and 70. Events on the scene's hub decide when drags
 * count. LookAt turns over one second and then calls back, or calls back at once if the camera
 * already faces the target. The last test sends touches through the whole scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "upgrade_fixture.hpp"
#include "upgrades/camera/upgrade_camera_controller.hpp"
#include "upgrades/model/upgradable_item.hpp"
#include "upgrades/model/upgrade_event_manager.hpp"

namespace {

using platform::Vec2;
using platform::Vec3;
using upgrades::UpgradeCameraController;
using upgrades::UpgradeEventManager;

// Expected angles are worked out from these sizes, so they hold only while the camera measures
// drags against the same screen.
constexpr float W = 1080, H = 1920;

// One camera with its scene hub, free to move as once its room is shown.
class CameraOrbit : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        // The hub has to exist before a camera is made, because MakeCamera raises an event through
        // its instance.
        world.CreateObject("UpgradeEventManager").AddComponent<UpgradeEventManager>();
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    UpgradeCameraController& MakeCamera(float pitch, float yaw, Vec3 position = {0, 0, 0}) {
        platform::GameObject& g = world.CreateObject("Camera");
        g.transform().SetPosition(position);
        g.transform().SetEulerAngles({pitch, yaw, 0});
        g.AddComponent<platform::Camera>();
        UpgradeCameraController& cam = g.AddComponent<UpgradeCameraController>();
        cam.Init();
        // Drags are ignored until the hub allows movement; this event opens the way, as the end of
        // a room change does in the scene.
        hub().RoomChangeCompleted.Raise(upgrades::UpgradableRoomType::Lobby);
        return cam;
    }
    UpgradeEventManager& hub() { return *UpgradeEventManager::Instance(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    }

    platform::World world;
};

struct DragCase {
    const char* name;
    float pitch, yaw;  // at the start
    Vec2 from, to;
    // Compared as a plain number and not as an angle, so the form matters: a yaw of 0 comes out as
    // 360.
    float expectedYaw;
    float minPitch, maxPitch;  // where the pitch ends up
};

class Drag : public CameraOrbit, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, TurnsYawAcrossTheWrapAndKeepsPitchInItsLimits) {
    const DragCase& c = GetParam();
    UpgradeCameraController& cam = MakeCamera(c.pitch, c.yaw);
    cam.OnTouchBegan(c.from);
    cam.OnTouchMoved(c.to);
    EXPECT_NEAR(cam.xAngle(), c.expectedYaw, 1e-3);
    EXPECT_GE(cam.yAngle(), c.minPitch);
    EXPECT_LE(cam.yAngle(), c.maxPitch);
    // The camera shows what the angles say.
    const Vec3 euler = cam.transform().eulerAngles();
    EXPECT_NEAR(platform::DeltaAngle(euler.y, cam.xAngle()), 0, 1e-2);
    EXPECT_NEAR(platform::DeltaAngle(euler.x, cam.yAngle()), 0, 1e-2);
}

// A quarter of the width is 45 degrees, so 350 + 45 = 395 wraps to 35, and 10 - 45 = -35 wraps to
// 325. Over the full height, 30 - 90 = -60 is held at -20, and 30 + 90 = 120 is held at 70. In the
// last case one pixel takes only about 0.05 off 350, which is still far above 70, so the pitch
// drops to that limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drag,
    ::testing::Values(
        DragCase{"RightQuarterFrom350", 20, 350, {300, 960}, {300 + W / 4, 960}, 35, 10, 20},
        DragCase{"LeftQuarterFrom10", 20, 10, {600, 960}, {600 - W / 4, 960}, 325, 10, 20},
        // Bottom to top: 90° lower before the clamp.
        DragCase{"UpTheWholeScreen", 30, 0, {540, 0}, {540, H}, 360, -20, -20},
        DragCase{"DownTheWholeScreen", 30, 0, {540, H}, {540, 0}, 360, 70, 70},
        // A camera pitched upward reads 350 and starts from the upper limit.
        DragCase{"PitchedUpwardStartsAtTheLimit", 350, 90, {540, 960}, {540, 961}, 90, 70, 70}),
    [](const auto& info) { return info.param.name; });

TEST_F(CameraOrbit, EachMoveCountsFromWhereTheDragBegan) {
    UpgradeCameraController& cam = MakeCamera(20, 100);
    cam.OnTouchBegan({100, 500});
    cam.OnTouchMoved({100 + W / 8, 500});
    // This replaces the previous move and does not add to it: 100 + 45 = 145. Summing the two
    // moves would give 167.5.
    cam.OnTouchMoved({100 + W / 4, 500});
    EXPECT_NEAR(cam.xAngle(), 145, 1e-3);
    cam.OnTouchBegan({900, 500});  // a new drag starts from the angles reached
    cam.OnTouchMoved({900 - W / 2, 500});
    EXPECT_NEAR(cam.xAngle(), 55, 1e-3);
}

// Each allowed drag adds 45 degrees, so the yaw tells which drags counted. Pressing the upgrade
// button blocks them, completing the item frees them again, and pressing the room change button
// blocks them once more.
TEST_F(CameraOrbit, DragsTurnItOnlyWhileItMayMove) {
    UpgradeCameraController& cam = MakeCamera(20, 100);
    auto drag = [&] {
        cam.OnTouchBegan({100, 500});
        cam.OnTouchMoved({100 + W / 4, 500});
    };
    hub().UpgradeButtonPressed.Raise(false);
    drag();
    EXPECT_NEAR(cam.xAngle(), 100, 1e-3);
    platform::GameObject& itemObject = world.CreateObject("Item");
    hub().UpgradeItemCompleted.Raise(itemObject.AddComponent<upgrades::UpgradableItem>());
    drag();
    EXPECT_NEAR(cam.xAngle(), 145, 1e-3);
    hub().ChangeRoomButtonPressed.Raise();
    drag();
    EXPECT_NEAR(cam.xAngle(), 145, 1e-3);
}

TEST_F(CameraOrbit, ACameraFacingTheItemPopsItAtOnce) {
    UpgradeCameraController& cam = MakeCamera(0, 0);
    int calls = 0;
    // The offset is about 0.06 degrees. The callback runs inside LookAt, before any frame is
    // stepped.
    cam.LookAt({0.01f, 0, 10}, [&] { ++calls; });  // well under a degree off
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(cam.isTurning());
}

TEST_F(CameraOrbit, OtherwiseItTurnsForASecondThenCallsAndRereadsItsAngles) {
    UpgradeCameraController& cam = MakeCamera(0, 0);
    int calls = 0;
    cam.LookAt({10, 0, 0}, [&] { ++calls; });  // a quarter turn to the right
    EXPECT_TRUE(cam.isTurning());
    // Fifty frames are about 0.83 seconds, still inside the turn; fifteen more make 65 and pass
    // the full second.
    Step(50);
    EXPECT_EQ(calls, 0);
    Step(15);
    EXPECT_EQ(calls, 1);
    // The drag angles must be read again after a turn, or the next drag would start from the old
    // yaw of 0 and make the camera jump.
    EXPECT_NEAR(cam.xAngle(), 90, 1e-2);
    EXPECT_NEAR(cam.transform().forward().x, 1, 1e-3);
}

TEST_F(CameraOrbit, ASecondTurnFinishesTheFirstSoNoItemIsLeftHidden) {
    UpgradeCameraController& cam = MakeCamera(0, 0);
    int first = 0, second = 0;
    cam.LookAt({10, 0, 0}, [&] { ++first; });
    Step(10);
    cam.LookAt({-10, 0, 0}, [&] { ++second; });
    // No frame has passed since the second LookAt, so that call itself ran the first callback.
    // Dropping it would leave the first item waiting for good.
    EXPECT_EQ(first, 1);
    Step(70);
    EXPECT_EQ(second, 1);
}

TEST_F(CameraOrbit, AngleToIsZeroForTheSameRotationEitherSign) {
    const platform::Quat q = platform::EulerToQuat({10, 20, 0});
    EXPECT_EQ(UpgradeCameraController::AngleTo(q, q), 0);
    // A quaternion and its negative describe the same rotation, so the sign must not add to the
    // angle.
    EXPECT_EQ(UpgradeCameraController::AngleTo(q, -q), 0);
    EXPECT_NEAR(UpgradeCameraController::AngleTo(platform::EulerToQuat({0, 0, 0}), platform::EulerToQuat({0, 90, 0})), 90,
                1e-3);
}

// In the scene: a finger's drag turns every room's camera, each from its own angles.
using SceneDrag = upgradetest::UpgradeSceneTest;

TEST_F(SceneDrag, ADragTurnsEveryRoomsCamera) {
    LaunchShown();
    std::vector<float> before;
    for (const auto& r : rooms().rooms()) before.push_back(r->cam()->xAngle());
    touches.Down(0, {300, 900});
    Step(1);
    // Ten moves of 27 pixels make 270, a quarter of the 1080 width and so 45 degrees. The finger
    // lifts at 570, where the last move ended, and adds nothing.
    for (int i = 1; i <= 10; ++i) {
        touches.Move(0, {300 + 27.0f * static_cast<float>(i), 900});
        Step(1);
    }
    touches.Up(0, {570, 900});
    Step(1);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(platform::DeltaAngle(before[i], rooms().rooms()[i]->cam()->xAngle()), 45, 1e-2) << i;
}

}  // namespace
