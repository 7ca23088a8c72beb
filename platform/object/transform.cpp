/*
 * Computes world poses from local ones and keeps the parent and child links consistent. Nothing in
 * world space is cached: each query walks the parent chain, so a changed local pose shows in all
 * descendants at once. World setters go the other way, bringing the value into the parent's frame
 * and storing it as local. Changes of parent end by telling the owner, whose components may have
 * become active or inactive.
 */
#include "platform/object/transform.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/game_object.hpp"

namespace platform {

// Scale applies first, then rotation, then translation, the same order as in UpOneLevel.
Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    m = glm::scale(m, _localScale);
    return m;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = localMatrix();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Transform* p = _parent; p; p = p->_parent) m = p->localMatrix() * m;
    return m;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

namespace {
// A point through one level's scale, rotation and translation, and back: cheaper than building
// the chain's matrices (and inverting them) for a single point, which tweens do every frame.
Vec3 UpOneLevel(const Vec3& p, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    return position + rotation * (scale * p);
}
// Unscaled axes (the usual case) skip the division; a zero scale keeps the value as it is.
float DivideUnlessZero(float a, float b) { return b == 1.0f || b == 0.0f ? a : a / b; }
Vec3 DownOneLevel(const Vec3& p, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Rotations are kept normalised, so the conjugate is the inverse.
    const Vec3 unrotated = glm::conjugate(rotation) * (p - position);
    return {DivideUnlessZero(unrotated.x, scale.x), DivideUnlessZero(unrotated.y, scale.y),
            DivideUnlessZero(unrotated.z, scale.z)};
}
}  // namespace

// World point to this transform's own frame, from the root down.
Vec3 Transform::WorldToLocalPoint(const Vec3& p) const {
    // Recursion reaches the root before any level is undone, because the root's pose was the last
    // one applied.
    const Vec3 inParent = _parent ? _parent->WorldToLocalPoint(p) : p;
    return DownOneLevel(inParent, _localPosition, _localRotation, _localScale);
}

Vec3 Transform::position() const {
    Vec3 p = _localPosition;
    for (const Transform* t = _parent; t; t = t->_parent) p = UpOneLevel(p, t->_localPosition, t->_localRotation, t->_localScale);
    return p;
}

void Transform::SetPosition(const Vec3& p) { _localPosition = _parent ? _parent->WorldToLocalPoint(p) : p; }

Quat Transform::rotation() const {
    Quat q = _localRotation;
    for (const Transform* p = _parent; p; p = p->_parent) q = p->_localRotation * q;
    // Normalising removes the rounding drift that a long chain of products builds up.
    return glm::normalize(q);
}

void Transform::SetRotation(const Quat& q) {
    if (!_parent) {
        _localRotation = glm::normalize(q);
        return;
    }
    // World rotation is parent * local, so local is the parent's inverse * world.
    _localRotation = glm::normalize(glm::inverse(_parent->rotation()) * q);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = _localScale;
    // Multiplies axis by axis and ignores rotations, so the result is approximate when a rotated
    // child sits under a parent with uneven scale.
    for (const Transform* p = _parent; p; p = p->_parent) s *= p->_localScale;
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::TransformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Rotate(const Vec3& axis, float degrees, bool selfSpace) {
    Quat r = AngleAxis(degrees, axis);
    if (selfSpace) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left and converts back through the parent.
        _localRotation = glm::normalize(_localRotation * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    // IsChildOf is true for the transform itself, so this also refuses an object as its own
    // parent.
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    Vec3 wp;
    Quat wr;
    Vec3 ws;
    // The world pose is computed through the old parent, so it must be read before detaching.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    // Also read under the old parent, to be compared with the state under the new one at the end.
    bool wasActive = _owner->activeInHierarchy();
    DetachFromParent();
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = _parent ? _parent->lossyScale() : Vec3(1);
        auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; where the parent's scale
        // is zero, the world value is stored undivided.
        _localScale = Vec3(safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z));
    }
    _owner->OnHierarchyActiveMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    // The index counts in the list without this transform: in a, b, c, moving a to 1 gives b, a,
    // c. Clamping after the removal lets SetAsLastSibling pass a huge number.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    if (index < 0) index = 0;
    if (index > static_cast<int>(s.size())) index = static_cast<int>(s.size());
    s.insert(s.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name is taken and there is no going back: with two children
        // called Panel, "Panel/Button" searches the first alone.
        for (Transform* c : t->_children)
            if (c->_owner->name() == name) {
                next = c;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves the start and gives null, not the transform itself.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : _children) {
        if (c->_owner->name() == name) return c;
        if (Transform* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

}  // namespace platform
