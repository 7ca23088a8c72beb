/*
 * Keeps one process-wide table of layer names, where a layer's number is its slot and an empty
 * string marks a free slot. Both Define overloads keep each name in a single slot, so a lookup by
 * name has one answer. The mask builders turn numbers or names into bits and leave out what they
 * cannot resolve.
 */
#include "platform/physics/layers.hpp"

#include <array>

#include "platform/log/log.hpp"

namespace platform {
namespace {

// Built on the first call, so it is ready even for code that runs during static initialisation.
std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[Layers::DEFAULT] = "Default";
        return n;
    }();
    return names;
}

int IndexOf(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < Layers::COUNT; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

}  // namespace

int Layers::Define(std::string_view name) {
    if (name.empty()) {
        Log::Error("layer not defined: empty name");
        return -1;
    }
    // Defining a known name again is harmless and gives back its index.
    if (int existing = IndexOf(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = 0; i < COUNT; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    Log::Error("layer \"" + std::string(name) + "\" not defined: all 32 layers are taken");
    return -1;
}

int Layers::Define(std::string_view name, int index) {
    if (name.empty() || !IsValid(index)) {
        Log::Error("layer \"" + std::string(name) + "\" not defined at " + std::to_string(index) +
                   ": needs a name and an index from 0 to 31");
        return -1;
    }
    auto& names = Names();
    // The order matters: repeating the same pair succeeds before the occupied check could refuse
    // it, and the name is then looked up elsewhere so that it cannot end up in two slots.
    if (names[index] == name) return index;
    if (!names[index].empty()) {
        Log::Error("layer \"" + std::string(name) + "\" not defined: layer " + std::to_string(index) + " is \"" +
                   names[index] + "\"");
        return -1;
    }
    if (int existing = IndexOf(name); existing >= 0) {
        Log::Error("layer \"" + std::string(name) + "\" not moved to " + std::to_string(index) + ": already layer " +
                   std::to_string(existing));
        return -1;
    }
    names[index] = std::string(name);
    return index;
}

int Layers::NameToLayer(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) Log::Error("unknown layer \"" + std::string(name) + "\"");
    return index;
}

std::string Layers::LayerToName(int layer) { return IsValid(layer) ? Names()[layer] : std::string(); }

// Numbers and masks obtained earlier are not updated, so they may name free or different layers
// afterwards.
void Layers::Reset() {
    auto& names = Names();
    for (auto& n : names) n.clear();
    names[DEFAULT] = "Default";
}

LayerMask LayerMask::FromLayer(int layer) {
    if (!Layers::IsValid(layer)) {
        Log::Error("layer " + std::to_string(layer) + " is out of range 0 to 31");
        return Nothing();
    }
    // The unsigned 1 lets layer 31 reach the top bit, 0x80000000.
    return LayerMask(1u << layer);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Names at layers 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
    LayerMask mask;
    for (std::string_view n : names)
        if (int layer = Layers::NameToLayer(n); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) {
    LayerMask mask;
    for (const std::string& n : names)
        if (int layer = Layers::NameToLayer(n); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

}  // namespace platform
