#pragma once
#include <memory>
#include <vector>

#include "platform/memory/recycled_blocks.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {

// Steps every started routine once per frame; owned by the World.
class RoutineRunner {
public:
    ~RoutineRunner();

    RoutineId Start(Handle owner, Routine routine, std::uint64_t frame);
    void Stop(RoutineId id);
    void StopOwner(Handle owner);
    void StopAll();
    bool Running(RoutineId id) const;
    std::size_t Count() const;

    // After Update: frames, seconds and predicates. dt is this frame's game time, udt unscaled.
    void StepUpdate(std::uint64_t frame, double dt, double udt);
    // After drawing: the routines waiting for the end of the frame.
    void StepEndOfFrame(std::uint64_t frame);

private:
    struct Entry {
        RoutineId id;
        Handle owner;
        Routine::Handle leaf;
        std::uint64_t startFrame = 0;
        double remaining = 0;
        bool stopped = false;
        bool running = false;
        // Kept for the next routine when it ends, as the routine's frame is.
        static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
        static void operator delete(void* entry, std::size_t size) noexcept { RecycledBlocks::Give(entry, size); }
    };

    void Advance(Entry& e, std::uint64_t frame);
    static void DestroyChain(Routine::Handle leaf);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    int _stepping = 0;
};

}  // namespace platform
