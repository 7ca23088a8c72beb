#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace counter {

// The list of names customers are given, parsed from a text with one name a line.
class CustomerNames {
public:
    CustomerNames() = default;
    explicit CustomerNames(std::vector<std::string> names);

    // Splits on any line ending (\n, \r\n, \r), trims each entry and drops the empty ones.
    static CustomerNames Parse(std::string_view text);

    const std::vector<std::string>& names() const { return _names; }
    int Count() const { return static_cast<int>(_names.size()); }
    bool Empty() const { return _names.empty(); }
    const std::string& At(int index) const;
    // At least two different names: the condition for drawing a fake name.
    bool HasTwoDistinct() const { return _hasTwoDistinct; }

private:
    std::vector<std::string> _names;
    bool _hasTwoDistinct = false;
};

}  // namespace counter
