#pragma once
#include <limits>
#include <vector>

#include "platform/physics/layers.hpp"
#include "platform/physics/ray.hpp"

namespace platform {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
};

// Scene queries over the current world's 3D colliders, and the layer collision matrix that
// trigger checks follow.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr Vec3 GRAVITY{0.0f, -9.81f, 0.0f};

    // The nearest collider the ray enters within maxDistance, among live colliders whose
    // object's layer is in the mask.
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                        RaycastHit* hit = nullptr);
    // Every such hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::Everything());

    // Whether rays and overlap queries see trigger colliders (they do unless switched off).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Pairs of layers whose colliders never report trigger overlaps (default: none).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void ResetLayerCollisions();
};

}  // namespace platform
