/*
 * Turns a text into a list of names and notes once, at construction, whether it holds two
 * different ones. The list doesn't change afterwards, so that answer stays valid.
 */
#include "minigames/counter/kit/customer_names.hpp"

#include "minigames/counter/kit/positive_modulo.hpp"

namespace counter {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

// Comparing with the first name is enough: if all equal it, no two can differ.
CustomerNames::CustomerNames(std::vector<std::string> names) : _names(std::move(names)) {
    for (const auto& n : _names)
        if (n != _names.front()) {
            _hasTwoDistinct = true;
            break;
        }
}

CustomerNames CustomerNames::Parse(std::string_view text) {
    // A UTF-8 byte-order mark would otherwise stick to the first name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> names;
    std::size_t start = 0;
    // Runs one step past the end so that a last line without a line break is kept too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        std::string_view entry = Trim(text.substr(start, i - start));
        if (!entry.empty()) names.emplace_back(entry);
        start = i + 1;
    }
    return CustomerNames(std::move(names));
}

// Wraps the index: with three names, 4 gives the second. The empty list returns early, as there is
// nothing to divide by.
const std::string& CustomerNames::At(int index) const {
    static const std::string none;
    if (_names.empty()) return none;
    return _names[PositiveModulo(index, Count())];
}

}  // namespace counter
