#pragma once
#include <string>
#include <variant>

namespace platform {

// A stored value is either an integer or a text; the two never read as each other.
enum class PrefKind { Int, Text };

using PrefValue = std::variant<int, std::string>;

inline PrefKind KindOf(const PrefValue& v) { return v.index() == 0 ? PrefKind::Int : PrefKind::Text; }

// One key of the store with its kind, as listed by PreferenceStore::Entries().
struct PrefEntry {
    std::string key;
    PrefValue value;
    PrefKind kind() const { return KindOf(value); }
    bool operator==(const PrefEntry&) const = default;
};

}  // namespace platform
