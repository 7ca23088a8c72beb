#pragma once
#include <string>
#include <vector>

#include "platform/memory/keep_latest.hpp"
#include "platform/object/world.hpp"
#include "platform/particles/particle_system.hpp"

namespace platform {

// Every particle call of a world with the emitter's name, kept across scene loads; a long run
// keeps the latest MAX_ENTRIES, in room made at the first.
class ParticleRecorder final : public WorldSystem {
public:
    static constexpr std::size_t MAX_ENTRIES = 1024;
    struct Entry {
        std::string objectName;
        ParticleRecord record;
    };
    void Add(std::string objectName, const ParticleRecord& record) {
        AppendKeepingLatest(_entries, Entry{std::move(objectName), record}, MAX_ENTRIES);
    }
    const std::vector<Entry>& entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace platform
