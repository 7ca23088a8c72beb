// The memory kept for tween tracks and routine frames: a block given back is handed out
// again for the next thing of its size class, so that a warm game starts them without
// allocating.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/memory/recycled_blocks.hpp"
#include "platform/routine/routine.hpp"
#include "platform/tween/tween_track.hpp"

using namespace platform;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool KEPT = false;  // the sanitizer's build hands every block to the heap
#else
constexpr bool KEPT = true;
#endif

struct IdleTrack final : TweenTrack {
    void Capture(bool) override {}
    void Apply(float) override {}
    void ReverseToFrom(bool) override {}
};

Routine Nothing() { co_return; }

TEST(RecycledBlocks, ABlockGivenBackServesTheNextOfItsSizeClassOnly) {
    if (!KEPT) GTEST_SKIP() << "blocks are not kept with the address sanitizer";
    void* block = RecycledBlocks::Take(100);
    std::memset(block, 0xab, 128);  // the whole class is usable
    RecycledBlocks::Give(block, 100);
    void* larger = RecycledBlocks::Take(129);  // the next class up
    EXPECT_NE(larger, block);
    void* same = RecycledBlocks::Take(65);  // the same class
    EXPECT_EQ(same, block);
    // The last given back goes out first.
    void* other = RecycledBlocks::Take(128);
    RecycledBlocks::Give(same, 65);
    RecycledBlocks::Give(other, 128);
    EXPECT_EQ(RecycledBlocks::Take(70), other);
    EXPECT_EQ(RecycledBlocks::Take(70), same);
    for (void* b : {same, other}) RecycledBlocks::Give(b, 70);
    RecycledBlocks::Give(larger, 129);
    RecycledBlocks::Give(nullptr, 64);  // nothing to keep
}

TEST(RecycledBlocks, TweenTracksAndRoutineFramesReuseTheMemoryOfEndedOnes) {
    if (!KEPT) GTEST_SKIP() << "blocks are not kept with the address sanitizer";
    TweenTrack* track = new IdleTrack;
    const void* trackMemory = track;
    delete track;
    track = new IdleTrack;
    EXPECT_EQ(static_cast<const void*>(track), trackMemory);
    delete track;

    Routine::Handle frame = Nothing().Release();
    const void* frameMemory = frame.address();
    frame.destroy();
    frame = Nothing().Release();
    EXPECT_EQ(frame.address(), frameMemory);
    frame.destroy();
}

}  // namespace
