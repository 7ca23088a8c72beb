#pragma once
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

#include "platform/math/math.hpp"

namespace platform {

// The game's one random source. Every draw goes through it, so a seed plus an input script
// replays a session exactly. Mappings from raw bits are our own (no std distributions,
// which differ between standard libraries).
class Random {
public:
    // Used when nothing else is given: the same session on every run.
    static constexpr std::uint64_t DEFAULT_SEED = 12345;

    static void Seed(std::uint64_t seed);
    static std::uint64_t seed();

    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform over the disc of radius 1.
    static Vec2 InsideUnitCircle();
    // Uniform over the ball of radius 1 / its surface.
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    // 64 raw bits.
    static std::uint64_t NextBits();

    // Fisher-Yates over any random-access range.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& range) {
        auto first = std::ranges::begin(range);
        const auto n = static_cast<int>(std::ranges::distance(range));
        for (int i = n - 1; i > 0; --i) {
            int j = Range(0, i + 1);
            if (j != i) std::iter_swap(first + i, first + j);
        }
    }
};

}  // namespace platform
