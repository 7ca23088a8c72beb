/*
 * Reads the stored text as a number, accepting it just when std::from_chars succeeds and consumes
 * it to the end.
 */
#include "services/remote/remote_value.hpp"

#include <charconv>

namespace services {

std::optional<std::int64_t> RemoteValue::LongValue() const {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus, so "+5" is parsed from the 5.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (begin == end || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace services
