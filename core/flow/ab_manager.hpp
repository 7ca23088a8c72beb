#pragma once
#include <string>
#include <vector>

#include "core/helpers/singleton.hpp"

namespace core {

struct ABVariant {
    std::string variantName;
    int variantProbability = 0;  // weight
    std::string variantValue;
};

struct ABGroup {
    std::string ABGroupName;
    std::vector<ABVariant> abVariants;
};

// Assigns the player one variant per A/B group, by weight, once for good.
class ABManager final : public PersistentSingleton<ABManager> {
public:
    // Scene data.
    std::vector<ABGroup> abGroups;

    // The player's variant of the group named `abTestName`, drawing and storing one on first
    // use. Null for an unknown group, a stored name no variant has, or weights that sum to 0.
    const ABVariant* GetCurrentABVariant(const std::string& abTestName);
    // Stores variant `index` of the first group as the player's (a developer's override).
    void SetABVariant(int index);
};

}  // namespace core
