#pragma once
#include <cstdint>

namespace platform {

// xoshiro256** with its state filled by splitmix64: fast, small, and the same numbers on
// every machine and standard library, which replays rely on.
class Xoshiro256 {
public:
    explicit Xoshiro256(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        std::uint64_t x = seed;
        for (auto& word : _s) word = SplitMix64(x);
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
        const std::uint64_t t = _s[1] << 17;
        _s[2] ^= _s[0];
        _s[3] ^= _s[1];
        _s[1] ^= _s[2];
        _s[0] ^= _s[3];
        _s[2] ^= t;
        _s[3] = Rotl(_s[3], 45);
        return result;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t SplitMix64(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t _s[4];
};

}  // namespace platform
