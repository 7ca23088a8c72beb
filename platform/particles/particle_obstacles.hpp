#pragma once
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/layers.hpp"
#include "platform/physics/world_shapes.hpp"

namespace platform {

class Collider;
class World;

// The colliders a particle system's points bump into during one step: a snapshot of the
// live, solid 3D colliders on the chosen layers, with their world shapes and the box around
// them all, so that a point far from every one of them costs a single test.
class ParticleObstacles {
public:
    struct Contact {
        Collider* collider = nullptr;
        Vec3 point{0, 0, 0};
        Vec3 normal{0, 0, 0};
        float fraction = 0;  // of the way from `from` to `to`
    };

    // Takes the world's colliders on `layers` as they stand now; none for an empty mask.
    void Gather(World& world, LayerMask layers);
    bool empty() const { return _spheres.empty() && _boxes.empty(); }

    // The first surface the straight path from `from` to `to` enters, if any.
    bool FirstContact(const Vec3& from, const Vec3& to, Contact& contact) const;

private:
    struct Sphere {
        Collider* collider;
        WorldSphere shape;
    };
    struct Box {
        Collider* collider;
        WorldBox shape;
    };
    void Include(const Vec3& low, const Vec3& high);

    std::vector<Sphere> _spheres;
    std::vector<Box> _boxes;
    Vec3 _low{0, 0, 0};
    Vec3 _high{0, 0, 0};
};

}  // namespace platform
