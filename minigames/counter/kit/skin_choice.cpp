/*
 * Draws indices at random and redraws those already in `used`, with a list of the unused ones as a
 * fallback that ends the search.
 */
#include "minigames/counter/kit/skin_choice.hpp"

#include <algorithm>

#include "platform/random/random.hpp"

namespace counter {

int SkinChoice::Pick(int count, std::vector<int>& used) {
    if (count <= 0) return -1;
    auto taken = [&used](int i) { return std::find(used.begin(), used.end(), i) != used.end(); };
    std::vector<int> unused;
    for (int i = 0; i < count; ++i)
        if (!taken(i)) unused.push_back(i);
    int index = platform::Random::Range(0, count);
    // The first draw is above the loop and up to 15 more are made here; after 16 misses the pick
    // comes from `unused`. When nothing is unused the loop is skipped and the repeat stands.
    for (int draws = 1; !unused.empty() && taken(index); ++draws) {
        index = draws < MAX_DRAWS ? platform::Random::Range(0, count)
                                  : unused[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(unused.size())))];
    }
    used.push_back(index);
    return index;
}

}  // namespace counter
