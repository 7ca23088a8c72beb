/*
 * Picks a player's variant by weighted draw and keeps its name in PlayerPrefs, one key per group.
 * GetCurrentABVariant reads that key first and draws only when it is absent, so the first answer
 * holds across runs. SetABVariant writes the same key, and later lookups follow it.
 */
#include "core/flow/ab_manager.hpp"

#include "core/data/pref_keys.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"

namespace core {

using platform::PlayerPrefs;

// The result points into abGroups, so changing those vectors can leave it dangling.
const ABVariant* ABManager::GetCurrentABVariant(const std::string& abTestName) {
    ABGroup* group = nullptr;
    for (ABGroup& g : abGroups)
        if (g.ABGroupName == abTestName) {
            group = &g;
            break;
        }
    if (!group) return nullptr;

    const std::string key = prefs::AssignedGroupKey(group->ABGroupName);
    // A stored name wins over the weights, so editing them later does not move a player who
    // already has a variant.
    if (PlayerPrefs::HasKey(key)) {
        const std::string stored = PlayerPrefs::GetString(key, "");
        for (const ABVariant& v : group->abVariants)
            if (v.variantName == stored) return &v;
        return nullptr;
    }

    // Each variant's index as often as its weight, shuffled, then one picked.
    std::vector<int> pool;
    // Weights 1 and 3 give the pool {0, 1, 1, 1}, a 3 in 4 chance for the second variant. A weight
    // of 0 or less adds nothing.
    for (std::size_t i = 0; i < group->abVariants.size(); ++i)
        for (int w = 0; w < group->abVariants[i].variantProbability; ++w) pool.push_back(static_cast<int>(i));
    if (pool.empty()) {
        platform::Log::Error("A/B group \"" + group->ABGroupName + "\" has no variant with a weight above 0");
        return nullptr;
    }
    const int length = static_cast<int>(pool.size());
    for (int i = 1; i < length; ++i) {
        int j = platform::Random::Range(i - 1, length);
        std::swap(pool[static_cast<std::size_t>(i - 1)], pool[static_cast<std::size_t>(j)]);
    }
    const ABVariant& picked = group->abVariants[static_cast<std::size_t>(pool[static_cast<std::size_t>(
        platform::Random::Range(0, length))])];
    PlayerPrefs::SetString(key, picked.variantName);
    PlayerPrefs::Save();
    return &picked;
}

void ABManager::SetABVariant(int index) {
    if (abGroups.empty() || index < 0 || index >= static_cast<int>(abGroups.front().abVariants.size())) {
        platform::Log::Error("SetABVariant(" + std::to_string(index) + "): no such variant in the first A/B group");
        return;
    }
    const ABGroup& group = abGroups.front();
    PlayerPrefs::SetString(prefs::AssignedGroupKey(group.ABGroupName),
                           group.abVariants[static_cast<std::size_t>(index)].variantName);
    PlayerPrefs::Save();
}

}  // namespace core
