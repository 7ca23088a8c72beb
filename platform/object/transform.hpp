#pragma once
#include <string_view>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

class GameObject;

// Position, rotation and scale of a game object in its parent's frame, with ordered children.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_owner; }

    // Local pose.
    const Vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& p) { _localPosition = p; }
    const Quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& q) { _localRotation = glm::normalize(q); }
    Vec3 localEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vec3& e) { _localRotation = EulerToQuat(e); }
    const Vec3& localScale() const { return _localScale; }
    void SetLocalScale(const Vec3& s) { _localScale = s; }

    // World pose.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(EulerToQuat(e)); }
    Vec3 lossyScale() const;

    Mat4 localMatrix() const;
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;         // rotation only
    Vec3 InverseTransformDirection(const Vec3& d) const;  // rotation only
    Vec3 forward() const { return TransformDirection({0, 0, 1}); }
    Vec3 right() const { return TransformDirection({1, 0, 0}); }
    Vec3 up() const { return TransformDirection({0, 1, 0}); }

    // Rotates about an axis given in the local frame (selfSpace) or the world frame.
    void Rotate(const Vec3& axis, float degrees, bool selfSpace = true);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return _parent; }
    // Reparents; with worldPositionStays the world pose is kept, otherwise the local pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    // Makes room for that many children, so taking them on later allocates nothing.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    std::size_t childCount() const { return _children.size(); }
    Transform* GetChild(std::size_t i) const { return i < _children.size() ? _children[i] : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* root();
    bool IsChildOf(const Transform* other) const;  // true for itself too
    // A direct child by name, or a slash path of names ("Panel/Button").
    Transform* Find(std::string_view path) const;
    // The first descendant with that name, depth first.
    Transform* FindDeep(std::string_view name) const;

private:
    friend class World;
    void DetachFromParent();
    Vec3 WorldToLocalPoint(const Vec3& p) const;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace platform
