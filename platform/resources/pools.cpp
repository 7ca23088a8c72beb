/*
 * Finds the pool for a template path, making it on first request, and the pool that made a given
 * object. When a pooled object is freed, both the owner map and the pool's entries let go of it.
 */
#include "platform/resources/pools.hpp"

#include "platform/log/log.hpp"

namespace platform {

ObjectPool& Pools::Get(std::string_view path) {
    World& world = World::Get();
    return world.System<Pools>().PoolFor(world, path);
}

void Pools::Despawn(GameObject& object) {
    if (ObjectPool* pool = World::Get().System<Pools>().OwnerOf(object)) {
        pool->Despawn(object);
        return;
    }
    Log::Warning("\"" + object.name() + "\" given back, but no pool made it; left as it is");
}

ObjectPool& Pools::PoolFor(World& world, std::string_view path) {
    auto it = _pools.find(path);
    if (it == _pools.end())
        it = _pools.emplace(std::string(path), std::make_unique<ObjectPool>(world, *this, std::string(path))).first;
    return *it->second;
}

ObjectPool* Pools::OwnerOf(const GameObject& object) const {
    // The key holds the index in its upper 32 bits and the generation in its lower 32, so handles
    // that share an index but differ in generation stay apart.
    auto it = _owners.find(Key(object.handle()));
    return it == _owners.end() ? nullptr : it->second;
}

void Pools::OnObjectFreed(Object* object) {
    if (_owners.empty()) return;
    // Objects that no pool made are not in the map and are passed over.
    auto it = _owners.find(Key(object->handle()));
    if (it == _owners.end()) return;
    ObjectPool* pool = it->second;
    _owners.erase(it);
    pool->Forget(object->handle());
}

}  // namespace platform
