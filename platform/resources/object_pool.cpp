/*
 * Hands out instances of one template and takes them back for reuse. An entry is either spawned or
 * parked: Take reuses a parked one or builds a new instance, Despawn parks it under the inactive
 * holder, and Prewarm builds entries that start out parked. New instances are also entered in the
 * owner map of Pools, which calls Forget when an object is freed.
 */
#include "platform/resources/object_pool.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "platform/resources/pools.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
namespace {

// A parked object must not move on its own: every tween on its tree goes.
void KillTreeTweens(GameObject& g) {
    KillTweensOf(g);
    // Tweens may be tied to a component instead of the object, so both are cleared at each level
    // of the tree.
    for (const auto& c : g.components()) KillTweensOf(*c);
    for (Transform* child : g.transform().children()) KillTreeTweens(child->gameObject());
}

}  // namespace

ObjectPool::ObjectPool(World& world, Pools& registry, std::string path)
    : _world(world), _registry(registry), _path(std::move(path)) {}

ObjectPool::Entry* ObjectPool::Find(Handle handle) {
    for (Entry& e : _entries)
        if (e.object.handle() == handle) return &e;
    return nullptr;
}

const ObjectPool::Entry* ObjectPool::Find(Handle handle) const {
    for (const Entry& e : _entries)
        if (e.object.handle() == handle) return &e;
    return nullptr;
}

bool ObjectPool::Owns(const GameObject& object) const { return Find(object.handle()) != nullptr; }

Transform& ObjectPool::Holder() {
    // The holder can go away with its scene while the pool lives on, so a missing or dying one is
    // replaced at the next use.
    if (!_holder || _holder->destroyPending()) {
        // An ordinary scene object: it and what it holds end with the scene.
        GameObject& holder = _world.CreateObject("Pool " + _path);
        holder.SetActive(false);
        _holder = &holder;
    }
    return _holder->transform();
}

GameObject* ObjectPool::Spawn(const Vec3& position, Transform* parent) { return Take(position, nullptr, parent); }

GameObject* ObjectPool::Spawn(const Vec3& position, const Quat& rotation, Transform* parent) {
    return Take(position, &rotation, parent);
}

GameObject* ObjectPool::Take(const Vec3& position, const Quat* rotation, Transform* parent) {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        GameObject* g = it->object.Get();
        // An object can be on its way out while its entry is still listed, so parked alone is not
        // enough to hand it out.
        if (!it->parked || !g || g->destroyPending()) continue;
        // Marked as taken before SetActive, whose handlers may spawn from this pool and would
        // otherwise be given the same object.
        it->parked = false;
        Transform& t = g->transform();
        // The parent comes first because a world position depends on it. The recorded rotation and
        // scale undo what the last user changed, and activation comes last so that handlers find
        // the object in place.
        t.SetParent(parent, false);
        t.SetLocalRotation(it->localRotation);
        t.SetLocalScale(it->localScale);
        t.SetPosition(position);
        if (rotation) t.SetRotation(*rotation);
        g->SetActive(true);
        return g;
    }
    GameObject* g = Resources::Instantiate(_path, parent, position);
    if (!g) return nullptr;
    // Recorded before the given rotation is applied, so a later Spawn without one gets the
    // template's rotation and not this caller's.
    _entries.push_back({g, g->transform().localRotation(), g->transform().localScale(), false});
    _registry._owners[Pools::Key(g->handle())] = this;
    if (rotation) g->transform().SetRotation(*rotation);
    return g;
}

void ObjectPool::Despawn(GameObject* object) {
    if (!object) {
        Log::Warning("pool \"" + _path + "\": nothing given back");
        return;
    }
    Despawn(*object);
}

void ObjectPool::Despawn(GameObject& object) {
    Entry* e = Find(object.handle());
    if (!e) {
        Log::Warning("pool \"" + _path + "\": \"" + object.name() + "\" was not spawned from it; left as it is");
        return;
    }
    // A dying object is not parked; its entry goes when it is freed.
    if (e->parked || object.destroyPending()) return;
    // Marked first: handlers below may spawn from this pool and move the entries.
    e->parked = true;
    KillTreeTweens(object);
    object.SetActive(false);
    object.transform().SetParent(&Holder(), false);
}

void ObjectPool::DespawnAll() {
    // Collected first, because Despawn runs handlers that may change the entries during the walk.
    // The Refs let an object destroyed by an earlier handler be skipped.
    std::vector<Ref<GameObject>> out;
    for (const Entry& e : _entries)
        if (!e.parked) out.push_back(e.object);
    for (const Ref<GameObject>& r : out)
        if (GameObject* g = r.Get()) Despawn(*g);
}

void ObjectPool::Prewarm(std::size_t count) {
    // The waiting objects are counted once: with 2 parked and a count of 5 it builds 3, and with 5
    // or more parked it builds none.
    for (std::size_t parked = parkedCount(); parked < count; ++parked) {
        // Built inside the inactive holder, so nothing is enabled just to be switched off.
        GameObject* g = Resources::Instantiate(_path, &Holder());
        if (!g) return;
        // Its own switch is turned off as well, so that moving it out of the inactive holder in
        // Take does not enable it before it is placed.
        g->SetActive(false);
        _entries.push_back({g, g->transform().localRotation(), g->transform().localScale(), true});
        _registry._owners[Pools::Key(g->handle())] = this;
    }
}

std::size_t ObjectPool::spawnedCount() const {
    // Objects being destroyed are in neither count, so spawned and parked together can be fewer
    // than the entries.
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
        return !e.parked && e.object && !e.object->destroyPending();
    }));
}

std::size_t ObjectPool::parkedCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
        return e.parked && e.object && !e.object->destroyPending();
    }));
}

void ObjectPool::Forget(Handle handle) {
    std::erase_if(_entries, [handle](const Entry& e) { return e.object.handle() == handle; });
}

}  // namespace platform
