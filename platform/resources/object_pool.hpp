#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/math.hpp"
#include "platform/object/object.hpp"

namespace platform {

class GameObject;
class Pools;
class Transform;
class World;

// Reusable instances of one template. Given-back objects are switched off and parked under
// an inactive holder object of the current scene, so they leave with it at a scene load.
// Objects destroyed anywhere (with a scene, with a customer holding them) leave the pool and
// are never handed out again.
class ObjectPool {
public:
    ObjectPool(World& world, Pools& registry, std::string path);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& path() const { return _path; }

    // A parked object or a new instance, active, at a world position under `parent`, with the
    // template's local rotation and scale (or the given world rotation). Null for a missing
    // template (logged).
    GameObject* Spawn(const Vec3& position, Transform* parent = nullptr);
    GameObject* Spawn(const Vec3& position, const Quat& rotation, Transform* parent);
    // Kills the tweens of the object's tree, switches it off and parks it. Giving back an
    // object twice does nothing more; an object of another pool is a warning.
    void Despawn(GameObject& object);
    void Despawn(GameObject* object);
    void DespawnAll();
    // Makes parked instances until at least `count` are waiting.
    void Prewarm(std::size_t count);

    std::size_t spawnedCount() const;
    std::size_t parkedCount() const;
    bool Owns(const GameObject& object) const;

private:
    friend class Pools;
    struct Entry {
        Ref<GameObject> object;
        Quat localRotation;
        Vec3 localScale;
        bool parked = false;
    };

    GameObject* Take(const Vec3& position, const Quat* rotation, Transform* parent);
    Entry* Find(Handle handle);
    const Entry* Find(Handle handle) const;
    Transform& Holder();
    void Forget(Handle handle);

    World& _world;
    Pools& _registry;
    std::string _path;
    std::vector<Entry> _entries;
    Ref<GameObject> _holder;
};

}  // namespace platform
