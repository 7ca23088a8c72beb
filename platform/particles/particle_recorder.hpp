#pragma once
#include <string>
#include <vector>

#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"

namespace platform {

// Every particle call of a world with the emitter's name, kept across scene loads.
class ParticleRecorder final : public WorldSystem {
public:
    struct Entry {
        std::string objectName;
        ParticleRecord record;
    };
    void Add(std::string objectName, const ParticleRecord& record) { _entries.push_back({std::move(objectName), record}); }
    const std::vector<Entry>& entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace platform
