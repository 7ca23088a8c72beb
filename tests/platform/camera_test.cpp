/*
 * Checks how a camera maps between world, view and screen, which camera counts as the main one,
 * and how a shake affects both drawing and picking. The fixture's camera stands at (0, 1, -10) on
 * a screen of 1080 by 1920 pixels, so expected values can be worked out by hand. Several tests go
 * round trip: a world point is projected to a pixel, and the ray cast back through that pixel has
 * to meet the point again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/input/touch.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"

using namespace platform;

namespace {

// Takes away the part of d that runs along the ray and measures what is left. This needs a
// direction of length 1, and it treats the ray as a full line, so a point behind the origin can
// also give 0.
float DistanceToRay(const Ray& ray, const Vec3& p) {
    Vec3 d = p - ray.origin;
    return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}

// The members are initialised in the order declared, so the world must stay first, then the
// object, then the camera added to it.
struct CameraScene : ::testing::Test {
    World world;
    GameObject& camObject = world.CreateObject("Main Camera");
    Camera& cam = camObject.AddComponent<Camera>();
    CameraScene() {
        camObject.SetTag("MainCamera");
        camObject.transform().SetPosition({0, 1, -10});
    }
};

TEST_F(CameraScene, AnObjectStraightAheadProjectsToTheScreenCentre) {
    Vec3 s = cam.WorldToScreenPoint({0, 1, 5});
    EXPECT_NEAR(s.x, 540.0f, 1e-2f);
    EXPECT_NEAR(s.y, 960.0f, 1e-2f);
    // Depth is the distance along the view: from z -10 to z 5 is 15.
    EXPECT_NEAR(s.z, 15.0f, 1e-4f);
    // Right is right and up is up with the origin bottom-left; behind reads negative depth.
    EXPECT_GT(cam.WorldToScreenPoint({1, 1, 5}).x, 540.0f);
    EXPECT_GT(cam.WorldToScreenPoint({0, 2, 5}).y, 960.0f);
    EXPECT_LT(cam.WorldToScreenPoint({0, 1, -20}).z, 0.0f);
}

TEST_F(CameraScene, FieldOfViewIsVerticalAndTheAspectIsThePortraitScreen) {
    // Half of 90 degrees has a tangent of 1, so at distance 10 the view reaches 10 up, to y = 11.
    // Sideways it reaches 10 * 1080 / 1920 = 5.625, which must land on pixel 1080.
    cam.SetFieldOfView(90);
    EXPECT_FLOAT_EQ(Camera::aspect(), 1080.0f / 1920.0f);
    // At 90 degrees the top edge is as high as it is far away.
    Vec3 top = cam.WorldToScreenPoint({0, 1 + 10, 0});
    EXPECT_NEAR(top.y, 1920.0f, 0.05f);
    Vec3 right = cam.WorldToScreenPoint({10 * Camera::aspect(), 1, 0});
    EXPECT_NEAR(right.x, 1080.0f, 0.05f);
}

TEST_F(CameraScene, MatricesLookAlongPlusZAndMapTheClipPlanes) {
    camObject.transform().SetEulerAngles({20, 30, 0});
    Vec3 ahead = camObject.transform().position() + camObject.transform().forward() * 5.0f;
    Vec4 view = cam.ViewMatrix() * Vec4(ahead, 1);
    EXPECT_NEAR(glm::distance(Vec3(view), Vec3(0, 0, 5)), 0.0f, 1e-4f);
    auto ndcDepth = [&](float distance) {
        Vec4 clip = cam.ProjectionMatrix() * Vec4(0, 0, distance, 1);
        // Dividing by w gives the normalised depth, which runs from -1 at the near plane to 1 at
        // the far plane.
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcDepth(cam.nearClipPlane()), -1.0f, 1e-4f);
    EXPECT_NEAR(ndcDepth(cam.farClipPlane()), 1.0f, 1e-3f);
}

TEST_F(CameraScene, ScreenPointAndRayRoundTripThroughTheWorldPoint) {
    const Vec3 poses[] = {{0, 0, 0}, {35, 0, 0}, {10, 200, 0}, {-20, 45, 15}, {80, 300, -30}};
    // Points in the camera's own frame, all inside the view: centre, off-centre, far, near a corner.
    const Vec3 offsets[] = {{0, 0, 5}, {1, -2, 8}, {-3, 4, 20}, {0.25f, 0.45f, 0.8f}};
    for (const Vec3& euler : poses) {
        camObject.transform().SetEulerAngles(euler);
        for (const Vec3& offset : offsets) {
            Vec3 p = camObject.transform().TransformPoint(offset);
            SCOPED_TRACE(testing::Message() << "pose " << euler.x << "," << euler.y << "," << euler.z << " offset "
                                            << offset.x << "," << offset.y << "," << offset.z);
            Vec3 s = cam.WorldToScreenPoint(p);
            // The offset was given in the camera's own frame, so its z is the depth to expect
            // whatever the pose.
            EXPECT_NEAR(s.z, offset.z, 1e-3f);
            EXPECT_TRUE(s.x >= 0 && s.x <= 1080 && s.y >= 0 && s.y <= 1920);
            Ray ray = cam.ScreenPointToRay(Vec2(s));
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            EXPECT_NEAR(DistanceToRay(ray, p), 0.0f, 1e-3f);
            // The distance above would also accept a point behind the ray, so this makes sure it
            // lies ahead.
            EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0.0f);
            // Here the full s is passed, since the depth in z picks one point on the ray.
            EXPECT_NEAR(glm::distance(cam.ScreenToWorldPoint(s), p), 0.0f, 1e-3f);
        }
    }
}

TEST_F(CameraScene, ATouchOnAnObjectsScreenPointPicksIt) {
    camObject.transform().SetEulerAngles({25, -15, 0});
    GameObject& target = world.CreateObject("bill");
    target.transform().SetPosition({-2, -2, 4});
    target.transform().SetEulerAngles({0, 30, 0});
    target.AddComponent<BoxCollider>(Vec3(1, 0.1f, 0.5f));
    RaycastHit hit;
    Vec3 s = cam.WorldToScreenPoint(target.transform().position());
    ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay(Vec2(s)), 100.0f, LayerMask::Everything(), &hit));
    EXPECT_EQ(hit.gameObject(), &target);
    // The same ray 300 pixels to the right has to miss, which shows the hit came from aiming and
    // not from an oversized box.
    EXPECT_FALSE(Physics::Raycast(cam.ScreenPointToRay(Vec2(s) + Vec2(300, 0)), 100.0f));
}

TEST_F(CameraScene, MainIsTheTaggedEnabledCameraElseTheFirstEnabledOne) {
    GameObject& other = world.CreateObject("RoomCamera");
    Camera& second = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &cam);
    // With the tagged camera off, an untagged one takes over. Switching off the whole object below
    // has the same effect as disabling the component.
    cam.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    cam.SetEnabled(true);
    camObject.SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    other.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());

    camObject.SetActive(true);
    other.SetActive(true);
    // The depths reverse the order of creation, so the list must be sorted by depth, lowest first.
    cam.SetDepth(5);
    second.SetDepth(-1);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &second);  // drawn first
    EXPECT_EQ(all[1], &cam);
    world.Destroy(camObject);
    // No step runs after Destroy, so a destroyed camera has to stop counting at once.
    EXPECT_EQ(Camera::main(), &second);
}

TEST_F(CameraScene, BadClipPlanesAndFieldOfViewAreRefusedWithALogLine) {
    Log::Clear();
    cam.SetNearClipPlane(0);
    // 0.1 lies in front of the near plane, still at 0.3 because the 0 was refused. The field of
    // view differs: it does not keep its old value but ends at 1.
    cam.SetFarClipPlane(0.1f);
    cam.SetFieldOfView(0);
    EXPECT_FLOAT_EQ(cam.nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(cam.farClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(cam.fieldOfView(), 1.0f);
    EXPECT_EQ(Log::Lines().size(), 3u);
    EXPECT_TRUE(Log::Contains("\"Main Camera\": near plane"));
}

TEST_F(CameraScene, ShakeMovesTheMainViewAndPickingFollowsIt) {
    GameObject& other = world.CreateObject("PhotoCamera");
    Camera& photo = other.AddComponent<Camera>();
    // Both views are taken before the shake, to compare with afterwards.
    Mat4 still = cam.ViewMatrix();
    Mat4 photoStill = photo.ViewMatrix();
    CameraShaker::Instance().ShakeOnce(2, 4, 0.3f, 0.3f);
    // Ten frames are about 0.17 s, still inside the 0.3 s fade-in, so the shake is running when
    // the views are compared.
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
    EXPECT_NE(cam.ViewMatrix(), still);
    EXPECT_EQ(photo.ViewMatrix(), photoStill);  // only the main camera shakes
    // The drawn image moves, and a touch on where the point is now drawn still hits it.
    Vec3 p(1, 2, 6);
    // Projects the point by hand through the view from before the shake. Normalised -1 to 1
    // becomes pixels by adding 1 and multiplying by half the screen, so 0 gives 540 across and 960
    // up.
    Vec4 clip = cam.ProjectionMatrix() * still * Vec4(p, 1);
    Vec2 stillPx((clip.x / clip.w + 1) * 540, (clip.y / clip.w + 1) * 960);
    Vec3 s = cam.WorldToScreenPoint(p);
    EXPECT_GT(glm::distance(Vec2(s), stillPx), 1.0f);
    EXPECT_NEAR(DistanceToRay(cam.ScreenPointToRay(Vec2(s)), p), 0.0f, 1e-3f);
}

}  // namespace
