#pragma once
#include <vector>

namespace counter {

// How a scene hands out looks from a pool (customer skins, car colours): an index drawn at
// random is taken again only once every index has been handed out in that scene.
class SkinChoice {
public:
    // Draws of an index before it is picked among the unused ones.
    static constexpr int MAX_DRAWS = 16;

    // An index in [0, count), recorded in `used`; -1 for an empty pool.
    static int Pick(int count, std::vector<int>& used);
};

}  // namespace counter
