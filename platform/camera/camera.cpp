/*
 * Keeps a process-wide list of enabled cameras and converts between world space and screen pixels.
 * Cameras enter and leave the list through OnEnable and OnDisable, and main and AllCameras filter
 * it on each call. The conversions all start from viewPosition and viewRotation, so a shake moves
 * drawing and picking together.
 */
#include "platform/camera/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/camera/camera_shake.hpp"
#include "platform/input/touch.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

namespace platform {
namespace {

// Cameras currently enabled on active objects, in the order they came on.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

bool Usable(const Camera* c) {
    // Exists is tested first so that Get runs only when there is a world. Cameras belonging to
    // another world are passed over.
    return World::Exists() && &c->gameObject().world() == &World::Get() && !c->destroyPending() &&
           !c->gameObject().destroyPending();
}

}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (!Usable(c)) continue;
        if (c->gameObject().CompareTag(MAIN_CAMERA_TAG)) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Enabled())
        if (Usable(c)) out.push_back(c);
    // By depth, keeping the order of equals: an insertion sort, which needs no buffer for the few there are.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->_depth > out[j]->_depth; --j) std::swap(out[j - 1], out[j]);
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

void Camera::SetFieldOfView(float degrees) {
    // The negated test also catches NaN, which clamp could not repair, so the old angle is kept
    // then; 200 becomes 179.
    if (!(degrees >= 1.0f && degrees <= 179.0f)) {
        Log::Warning("camera \"" + gameObject().name() + "\": field of view " + std::to_string(degrees) +
                     " kept within 1 to 179 degrees");
        degrees = std::isnan(degrees) ? _fieldOfView : std::clamp(degrees, 1.0f, 179.0f);
    }
    _fieldOfView = degrees;
}

void Camera::SetNearClipPlane(float distance) {
    // Each plane is checked against the other's current value, so order matters when moving both:
    // from 0.3 and 1000 to 2000 and 5000, set the far plane first.
    if (!(distance > 0.0f && distance < _far)) {
        Log::Warning("camera \"" + gameObject().name() + "\": near plane " + std::to_string(distance) +
                     " must be above 0 and below the far plane; not changed");
        return;
    }
    _near = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (!(distance > _near) || !std::isfinite(distance)) {
        Log::Warning("camera \"" + gameObject().name() + "\": far plane " + std::to_string(distance) +
                     " must be finite and beyond the near plane; not changed");
        return;
    }
    _far = distance;
}

int Camera::pixelWidth() { return Screen::width(); }
int Camera::pixelHeight() { return Screen::height(); }
float Camera::aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vec3 Camera::viewPosition() const {
    Vec3 p = transform().position();
    // The offset is in the camera's own axes, so it is turned into world space. Only the main
    // camera shakes.
    if (const CameraShaker* shaker = gameObject().world().FindSystem<CameraShaker>(); shaker && main() == this)
        p += transform().rotation() * shaker->positionOffset();
    return p;
}

Quat Camera::viewRotation() const {
    Quat r = transform().rotation();
    if (const CameraShaker* shaker = gameObject().world().FindSystem<CameraShaker>(); shaker && main() == this)
        r = glm::normalize(r * EulerToQuat(shaker->rotationOffset()));
    return r;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose without scale.
    Quat inv = glm::conjugate(viewRotation());
    Mat4 m = glm::mat4_cast(inv);
    // Translating on the right makes a point move by -viewPosition first and rotate afterwards.
    return glm::translate(m, -viewPosition());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(_fieldOfView * kDeg2Rad, aspect(), _near, _far);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = ProjectionMatrix() * view;
    // A point level with the camera has no projection; the screen centre stands in and avoids a
    // division by zero.
    if (std::fabs(clip.w) < 1e-12f) return {pixelWidth() * 0.5f, pixelHeight() * 0.5f, view.z};
    Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    // Maps -1..1 to pixels: 0.5 on a width of 1080 gives 810. Behind the camera w is negative and
    // x and y come out mirrored, so check z before using them.
    return {(ndc.x + 1.0f) * 0.5f * pixelWidth(), (ndc.y + 1.0f) * 0.5f * pixelHeight(), view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const float tanHalf = std::tan(_fieldOfView * kDeg2Rad * 0.5f);
    Vec2 ndc(screen.x / pixelWidth() * 2.0f - 1.0f, screen.y / pixelHeight() * 2.0f - 1.0f);
    // Undoes the projection at depth z. With a 90 degree field of view tanHalf is 1, so at z = 10
    // the top edge lies 10 above the axis.
    Vec3 view(ndc.x * tanHalf * aspect() * screen.z, ndc.y * tanHalf * screen.z, screen.z);
    return viewPosition() + viewRotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 onNear = ScreenToWorldPoint(Vec3(screen, _near));
    // The near plane is kept above 0, so this difference has a length to normalize.
    Vec3 dir = onNear - viewPosition();
    return Ray{onNear, glm::normalize(dir)};
}

}  // namespace platform
