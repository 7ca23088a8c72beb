#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/object/world.hpp"
#include "platform/resources/object_pool.hpp"

namespace platform {

// The pools of a world, one per template path, created on first use. It lives as long as
// the world, across scene loads, and drops every pooled object that is freed.
class Pools final : public WorldSystem {
public:
    // The current world's pool for a path.
    static ObjectPool& Get(std::string_view path);
    // Gives an object back to whichever pool made it (a warning when none did).
    static void Despawn(GameObject& object);

    ObjectPool& PoolFor(World& world, std::string_view path);
    ObjectPool* OwnerOf(const GameObject& object) const;

    void OnObjectFreed(Object* object) override;

private:
    friend class ObjectPool;
    static std::uint64_t Key(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }

    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> _pools;
    std::unordered_map<std::uint64_t, ObjectPool*> _owners;
};

}  // namespace platform
