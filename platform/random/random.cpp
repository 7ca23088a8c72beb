/*
 * Draws numbers and points from one generator shared by the whole process. Each mapping takes its
 * bits from NextBits, directly or through value(), so the order of calls decides which caller gets
 * which number. Some mappings redraw until a candidate fits, so the number of draws per call can
 * vary.
 */
#include "platform/random/random.hpp"

#include <algorithm>
#include <cmath>

#include "platform/random/xoshiro256.hpp"

namespace platform {
namespace {
struct Source {
    std::uint64_t seed = Random::DEFAULT_SEED;
    Xoshiro256 generator{Random::DEFAULT_SEED};
};
Source& State() {
    static Source s;
    return s;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    State().seed = seed;
    State().generator.Seed(seed);
}

std::uint64_t Random::seed() { return State().seed; }

std::uint64_t Random::NextBits() { return State().generator.Next(); }

int Random::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    // Multiply-and-reject on 32 bits: unbiased for every span up to 2^32 - 1.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // The high half of the product is the result: for Range(1, 7), span 6, a draw of 2^31 + 1
    // gives 3 * 2^32 + 6, so high half 3 and result 4.
    std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(NextBits() >> 32)) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // Equals 2^32 mod span: 4 for span 6, so low halves 0 to 3 are redrawn. It is below span,
        // which lets the outer test skip the division.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(NextBits() >> 32)) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps reach 0 and 1 exactly.
    return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * value();
    // Rounding must not step outside the bounds.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 p(value() * 2 - 1, value() * 2 - 1);
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p(value() * 2 - 1, value() * 2 - 1, value() * 2 - 1);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        Vec3 p(value() * 2 - 1, value() * 2 - 1, value() * 2 - 1);
        const float d = glm::dot(p, p);
        // Points outside the ball would favour the cube's corners; points nearer the centre than
        // about 0.001 are too short to scale reliably.
        if (d <= 1.0f && d > 1e-6f) return p / std::sqrt(d);
    }
}

}  // namespace platform
