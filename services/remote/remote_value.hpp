#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace services {

// A configuration value as the service holds it: the text it was given, and where it came
// from. Reading it as a number is the caller's business, so a bad value can be refused.
struct RemoteValue {
    enum class Source { Static, Default, Remote };
    std::string text;
    Source source = Source::Static;

    // The value as a 64-bit whole number; none when the text is not one.
    std::optional<std::int64_t> LongValue() const;
};

}  // namespace services
