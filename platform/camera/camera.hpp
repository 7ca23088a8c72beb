#pragma once
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/physics/ray.hpp"

namespace platform {

// A perspective camera drawing the reference screen (1080 × 1920 pixels, origin bottom-left).
// It looks along its object's +z with x right and y up; the view and projection matrices here
// are the ones the renderer draws with, so a touch hits what is seen. The main camera also
// carries the current camera shake.
class Camera final : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The enabled camera on an active object tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Every enabled camera on an active object, in drawing order (ascending depth).
    static std::vector<Camera*> allCameras();
    // The same into `out` (cleared first), for a renderer that asks every frame.
    static void AllCameras(std::vector<Camera*>& out);

    // Vertical field of view in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance);
    // Cameras with a higher depth draw later, on top.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& c) { _background = c; }

    static int pixelWidth();
    static int pixelHeight();
    static float aspect();

    // Where the view is taken from: the object's pose plus any shake.
    Vec3 viewPosition() const;
    Quat viewRotation() const;
    // World → view space (left-handed: +z ahead), and view → clip space (depth -1..1).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // From the near plane through a screen pixel, direction of unit length.
    Ray ScreenPointToRay(Vec2 screen) const;
    // x, y in screen pixels; z the distance in front of the camera along its view axis
    // (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The world point at screen (x, y) and distance z along the view axis.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    float _depth = 0;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace platform
