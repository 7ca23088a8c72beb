#pragma once
#include <vector>

#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace core {

// Picking a random element of a list through the game's random source.
class HyperIListExtensions {
public:
    static constexpr const char* EMPTY_LIST_MESSAGE = "List needs at least one entry to call Random()";

    // A uniformly chosen element; a one-element list gives it without drawing, so the random
    // sequence of a replay is not shifted. An empty list logs an error and gives T{}.
    template <class T>
    static T Random(const std::vector<T>& list) {
        if (list.empty()) {
            platform::Log::Error(EMPTY_LIST_MESSAGE);
            return T{};
        }
        if (list.size() == 1) return list.front();
        return list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace core
