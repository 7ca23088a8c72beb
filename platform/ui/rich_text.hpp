#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {

struct TextStyle {
    float size = 14;
    Color color = Color::Black();
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// The markup texts carry: <size=N> (also +N, -N, N%), <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=#RGB>, <color=name>, <b>, <i>, each closed by its </tag>. Tags nest; a tag that is
// not understood, or a closing tag with nothing open, stays in the text as written.
class RichText {
public:
    // Runs in reading order; neighbours always differ in style and no run is empty.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    // The same into `runs`, whose strings are reused: no allocation once they have grown to size.
    static void Parse(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs);
    // The text as a reader sees it, without its markup.
    static std::string Strip(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name ("red", "white"...).
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace platform
