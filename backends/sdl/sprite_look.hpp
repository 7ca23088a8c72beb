#pragma once
#include <string>
#include <string_view>

#include "backends/sdl/painter_2d.hpp"
#include "platform/math/math.hpp"

namespace platform {

// What is drawn inside a sprite's box besides its shape.
enum class Emblem { None, Glyph, Person };

// How a named sprite is drawn: there are no picture files, so a sprite is a shape in the
// image's colour with, for icons, a symbol that says what it is.
struct SpriteLook {
    ShapeKind shape = ShapeKind::Rect;
    float cornerFraction = 0;  // corner radius over the shorter side
    bool lip = false;          // a darker band along the bottom, so it reads as pressable
    Emblem emblem = Emblem::None;
    std::string glyph;         // for Emblem::Glyph, UTF-8
    bool emblemOnly = false;   // the symbol alone, no shape behind it

    static SpriteLook For(std::string_view sprite);
    // A colour that stands out on `base`.
    static Color EmblemColor(const Color& base);
};

}  // namespace platform
