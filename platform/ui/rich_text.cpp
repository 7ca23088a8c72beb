/*
 * Splits text with b, i, size and color tags into runs of equal style. Parser goes through the
 * text once: Run finds tags, Apply updates the bold and italic depths or the size and colour
 * stacks, and Emit adds each remaining character under the style that Current puts together. A tag
 * that Apply refuses stays in the text as written. The runs and the stacks are reused between
 * parses, so their old contents must be cleared or cut off.
 */
#include "platform/ui/rich_text.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

// The cast matters: tolower is undefined for negative values, which a plain char may hold for
// bytes above 127.
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Case-blind comparisons, so a tag costs no lowered copy.
bool EqualsNoCase(std::string_view a, std::string_view lower) {
    // Only the first argument is lowered, so the second must already be in lower case.
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != lower[i]) return false;
    return true;
}

bool StartsWithNoCase(std::string_view a, std::string_view lower) {
    return a.size() >= lower.size() && EqualsNoCase(a.substr(0, lower.size()), lower);
}

std::string_view Unquote(std::string_view v) {
    // Strips one pair of matching quotes; a lone or mismatched quote stays and makes the value
    // fail later.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};
// Names must be in lower case, as EqualsNoCase lowers only the value it is compared with.
constexpr std::array<NamedColor, 22> NAMED_COLORS{{
    {"aqua", {0, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"darkblue", {0, 0, 0.545f, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"maroon", {0.502f, 0, 0, 1}},
    {"navy", {0, 0, 0.502f, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"red", {1, 0, 0, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

// A size value against the current size: "80", "+10", "-10", "150%".
std::optional<float> ParseSize(std::string_view v, float current) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    bool percent = v.back() == '%';
    if (percent) v.remove_suffix(1);
    // The sign is taken off by hand because from_chars does not accept a leading plus, and because
    // it marks the number as relative.
    char sign = 0;
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        sign = v.front();
        v.remove_prefix(1);
    }
    if (v.empty()) return std::nullopt;
    float n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a number, so "12px" is refused; from_chars also reads "inf" and
    // "nan", hence the finite check.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(n)) return std::nullopt;
    if (sign == '-') n = -n;
    // With a current size of 40, "80" gives 80, "+10" gives 50, "-10" gives 30 and "150%" gives
    // 60.
    float size = percent ? current * n / 100.0f : (sign ? current + n : n);
    // Zero or less is refused, so "-50" at size 40 leaves its tag visible in the text.
    if (!(size > 0)) return std::nullopt;
    return size;
}

// Writes runs into a vector it is given, reusing the strings already there, so a text parsed
// again each time it changes costs no allocation once its runs have grown to size.
class Parser {
public:
    Parser(const TextStyle& base, std::vector<TextRun>& runs, std::vector<float>& sizes, std::vector<Color>& colors)
        : _base(base), _runs(runs), _sizes(sizes), _colors(colors) {
        // Tags left open by the previous parse would otherwise style this one; clearing keeps the
        // capacity.
        _sizes.clear();
        _colors.clear();
    }

    void Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                std::size_t close = text.find('>', i + 1);
                // After a refusal only the '<' is emitted and the scan goes on with the next
                // character. In "<<b>x" the first try sees "<b" and fails, the second sees "b" and
                // works, leaving a bold "<x".
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Emit(text[i]);
            ++i;
        }
        // Drops runs left over from an earlier, longer parse; empty text leaves no runs.
        _runs.resize(_count);
    }

private:
    TextStyle Current() const {
        TextStyle s = _base;
        if (!_sizes.empty()) s.size = _sizes.back();
        if (!_colors.empty()) s.color = _colors.back();
        // Tags can only add to a bold or italic base: closing them never turns the base style off.
        s.bold = _base.bold || _bold > 0;
        s.italic = _base.italic || _italic > 0;
        return s;
    }

    // True when the tag was understood and taken out of the text.
    bool Apply(std::string_view tag) {
        if (EqualsNoCase(tag, "b") || EqualsNoCase(tag, "i")) {
            ++(EqualsNoCase(tag, "b") ? _bold : _italic);
            return true;
        }
        if (EqualsNoCase(tag, "/b") || EqualsNoCase(tag, "/i")) {
            int& depth = EqualsNoCase(tag, "/b") ? _bold : _italic;
            // A closing tag with nothing open is refused and stays visible, which also keeps the
            // depth from going negative.
            if (depth == 0) return false;
            --depth;
            return true;
        }
        if (EqualsNoCase(tag, "/size")) return Pop(_sizes);
        if (EqualsNoCase(tag, "/color")) return Pop(_colors);
        if (StartsWithNoCase(tag, "size=")) {
            // Relative sizes build on the enclosing tag: from a base of 40, "150%" gives 60 and
            // "+10" inside it gives 70.
            auto size = ParseSize(tag.substr(5), Current().size);
            if (size) _sizes.push_back(*size);
            return size.has_value();
        }
        if (StartsWithNoCase(tag, "color=")) {
            auto color = RichText::ParseColor(Unquote(tag.substr(6)));
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        return false;
    }

    template <class V>
    static bool Pop(V& stack) {
        // Size and colour have separate stacks, so their tags may close in either order.
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    // A letter joins the last run when it has the same style, else opens the next one.
    void Emit(char c) {
        const TextStyle s = Current();
        // Styles are compared, not tags, so an empty pair such as "<b></b>" between two letters
        // does not split the run.
        if (_count == 0 || !(_runs[_count - 1].style == s)) {
            // Slots below the vector's size hold runs from an earlier parse; their text is cleared
            // rather than replaced, to keep its buffer.
            if (_count == _runs.size()) _runs.emplace_back();
            TextRun& run = _runs[_count++];
            run.text.clear();
            run.style = s;
        }
        _runs[_count - 1].text.push_back(c);
    }

    TextStyle _base;
    std::vector<TextRun>& _runs;
    std::size_t _count = 0;
    std::vector<float>& _sizes;
    std::vector<Color>& _colors;
    int _bold = 0;
    int _italic = 0;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        for (const auto& nc : NAMED_COLORS)
            if (EqualsNoCase(value, nc.name)) return nc.color;
        return std::nullopt;
    }
    std::string_view hex = value.substr(1);
    std::array<int, 8> d{};
    // Stops at eight digits to stay inside the array; longer values are refused by the switch
    // below.
    for (std::size_t k = 0; k < hex.size() && k < d.size(); ++k)
        if ((d[k] = HexDigit(hex[k])) < 0) return std::nullopt;
    auto channel = [](int v) { return static_cast<float>(v) / 255.0f; };
    switch (hex.size()) {
        case 3:
        case 4: {
            // Multiplying by 17 doubles a hex digit: 8 becomes 136, which is 0x88, and f becomes
            // 255. Alpha is 1 unless a fourth digit gives it.
            Color c{channel(d[0] * 17), channel(d[1] * 17), channel(d[2] * 17), 1};
            if (hex.size() == 4) c.a = channel(d[3] * 17);
            return c;
        }
        case 6:
        case 8: {
            // Two digits make a channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
            Color c{channel(d[0] * 16 + d[1]), channel(d[2] * 16 + d[3]), channel(d[4] * 16 + d[5]), 1};
            if (hex.size() == 8) c.a = channel(d[6] * 16 + d[7]);
            return c;
        }
        default:
            return std::nullopt;
    }
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Parse(text, base, runs);
    return runs;
}

void RichText::Parse(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs) {
    // The open tags' stacks, kept per thread so that parsing costs no allocation once warm.
    thread_local std::vector<float> sizes;
    thread_local std::vector<Color> colors;
    // Parser holds references to the runs and stacks, so it must not outlive this call.
    Parser(base, runs, sizes, colors).Run(text);
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Uses the same parser as display, so tags refused there stay in the stripped text too.
    for (const TextRun& r : Parse(text, TextStyle{})) out += r.text;
    return out;
}

}  // namespace platform
