#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The 32 named layers objects sit on. Only "Default" (0) exists until scene data defines more;
// names stay defined for the whole run.
class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;

    // The layer of that name, given the lowest free index if it is new; -1 when none is left.
    static int Define(std::string_view name);
    // Pins a name to an index; -1 if the index is out of range or already holds another name.
    static int Define(std::string_view name, int index);
    // -1 (and an error line) for a name nobody defined.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static bool IsValid(int layer) { return layer >= 0 && layer < COUNT; }
    // Back to "Default" only (tests).
    static void Reset();
};

// A set of layers as bits: bit n stands for layer n.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    static LayerMask FromLayer(int layer);
    // The mask of the named layers; an unknown name adds nothing (and logs).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(const std::vector<std::string>& names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace platform
