#include "platform/ui/rich_text.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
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
    char sign = 0;
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        sign = v.front();
        v.remove_prefix(1);
    }
    if (v.empty()) return std::nullopt;
    float n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(n)) return std::nullopt;
    if (sign == '-') n = -n;
    float size = percent ? current * n / 100.0f : (sign ? current + n : n);
    if (!(size > 0)) return std::nullopt;
    return size;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : _base(base) {}

    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Emit(text[i]);
            ++i;
        }
        Flush();
        return std::move(_runs);
    }

private:
    TextStyle Current() const {
        TextStyle s = _base;
        if (!_sizes.empty()) s.size = _sizes.back();
        if (!_colors.empty()) s.color = _colors.back();
        s.bold = _base.bold || _bold > 0;
        s.italic = _base.italic || _italic > 0;
        return s;
    }

    // True when the tag was understood and taken out of the text.
    bool Apply(std::string_view tag) {
        std::string lower = Lower(tag);
        std::string_view t = lower;
        if (t == "b" || t == "i") {
            ++(t == "b" ? _bold : _italic);
            return true;
        }
        if (t == "/b" || t == "/i") {
            int& depth = t == "/b" ? _bold : _italic;
            if (depth == 0) return false;
            --depth;
            return true;
        }
        if (t == "/size") return Pop(_sizes);
        if (t == "/color") return Pop(_colors);
        if (t.starts_with("size=")) {
            auto size = ParseSize(tag.substr(5), Current().size);
            if (size) _sizes.push_back(*size);
            return size.has_value();
        }
        if (t.starts_with("color=")) {
            auto color = RichText::ParseColor(Unquote(tag.substr(6)));
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        return false;
    }

    template <class V>
    static bool Pop(V& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    void Emit(char c) {
        TextStyle s = Current();
        if (!_pending.empty() && !(s == _pendingStyle)) Flush();
        _pendingStyle = s;
        _pending.push_back(c);
    }

    void Flush() {
        if (_pending.empty()) return;
        if (!_runs.empty() && _runs.back().style == _pendingStyle) {
            _runs.back().text += _pending;
        } else {
            _runs.push_back({std::move(_pending), _pendingStyle});
        }
        _pending.clear();
    }

    TextStyle _base;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    int _bold = 0;
    int _italic = 0;
    std::string _pending;
    TextStyle _pendingStyle;
    std::vector<TextRun> _runs;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        std::string name = Lower(value);
        for (const auto& nc : NAMED_COLORS)
            if (nc.name == name) return nc.color;
        return std::nullopt;
    }
    std::string_view hex = value.substr(1);
    std::array<int, 8> d{};
    for (std::size_t k = 0; k < hex.size() && k < d.size(); ++k)
        if ((d[k] = HexDigit(hex[k])) < 0) return std::nullopt;
    auto channel = [](int v) { return static_cast<float>(v) / 255.0f; };
    switch (hex.size()) {
        case 3:
        case 4: {
            Color c{channel(d[0] * 17), channel(d[1] * 17), channel(d[2] * 17), 1};
            if (hex.size() == 4) c.a = channel(d[3] * 17);
            return c;
        }
        case 6:
        case 8: {
            Color c{channel(d[0] * 16 + d[1]), channel(d[2] * 16 + d[3]), channel(d[4] * 16 + d[5]), 1};
            if (hex.size() == 8) c.a = channel(d[6] * 16 + d[7]);
            return c;
        }
        default:
            return std::nullopt;
    }
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) { return Parser(base).Run(text); }

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, TextStyle{})) out += r.text;
    return out;
}

}  // namespace platform
