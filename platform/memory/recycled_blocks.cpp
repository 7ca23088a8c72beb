/*
 * Serves small allocations from one free list per size class: Take pops the block that Give pushed
 * last, or asks the heap when the list is empty. Both derive the class from the size, so the two
 * calls must agree on it.
 */
#include "platform/memory/recycled_blocks.hpp"

#include <new>

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool KEEP_BLOCKS = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool KEEP_BLOCKS = false;
#else
constexpr bool KEEP_BLOCKS = true;
#endif
#else
constexpr bool KEEP_BLOCKS = true;
#endif

constexpr std::size_t SIZE_CLASSES = RecycledBlocks::LARGEST / RecycledBlocks::GRAIN;

// Sizes 1 to 64 give class 0, 65 gives 1 and 1024 gives 15; zero is caught first because size - 1
// would wrap.
std::size_t SizeClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / RecycledBlocks::GRAIN; }

// Given-back blocks of each size class, chained through their first bytes.
void* g_kept[SIZE_CLASSES] = {};

}  // namespace

void* RecycledBlocks::Take(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (!KEEP_BLOCKS || sizeClass >= SIZE_CLASSES) return ::operator new(size);
    if (void* block = g_kept[sizeClass]) {
        g_kept[sizeClass] = *static_cast<void**>(block);
        return block;
    }
    // Allocates the full class size, since the block may later serve a larger request of its
    // class.
    return ::operator new((sizeClass + 1) * GRAIN);
}

void RecycledBlocks::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t sizeClass = SizeClass(size);
    if (!KEEP_BLOCKS || sizeClass >= SIZE_CLASSES) {
        ::operator delete(block);
        return;
    }
    *static_cast<void**>(block) = g_kept[sizeClass];
    g_kept[sizeClass] = block;
}

}  // namespace platform
