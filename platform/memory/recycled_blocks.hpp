#pragma once
#include <cstddef>

namespace platform {

// Memory for the small things the engine makes and drops again and again (tween tracks,
// routine frames): a block given back is kept for the next one of its size class instead of
// going back to the heap, so a warm game makes them without allocating. What it keeps is
// never freed: about as many blocks as were ever in use at once. For the engine's one thread.
// (Builds with the address sanitizer hand every block to the heap, so that a use after the
// end is still caught.)
class RecycledBlocks {
public:
    // Sizes are rounded up to a multiple of GRAIN; larger than LARGEST go to the heap as they are.
    static constexpr std::size_t GRAIN = 64;
    static constexpr std::size_t LARGEST = 1024;

    static void* Take(std::size_t size);
    // `size` as given to Take.
    static void Give(void* block, std::size_t size) noexcept;
};

}  // namespace platform
