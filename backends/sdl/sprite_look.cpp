/*
 * Turns a sprite's name into a drawing recipe by looking for known words in it, and picks a
 * readable emblem colour for a given base. The words are tried from specific to general and the
 * first match wins, so the order of the branches is part of the behaviour.
 */
#include "backends/sdl/sprite_look.hpp"

namespace platform {
namespace {

// Matches anywhere in the name and is case-sensitive: "handle" counts as "hand", "Hand" does not.
bool Has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

SpriteLook SpriteLook::For(std::string_view sprite) {
    SpriteLook look;
    // An unnamed sprite keeps the defaults, a plain rectangle with square corners and no emblem.
    if (sprite.empty()) return look;
    if (Has(sprite, "customer") || Has(sprite, "person") || Has(sprite, "avatar")) {
        look.shape = ShapeKind::Ellipse;
        look.emblem = Emblem::Person;
    } else if (Has(sprite, "money") || Has(sprite, "coin") || Has(sprite, "cash")) {
        look.shape = ShapeKind::Ellipse;
        look.emblem = Emblem::Glyph;
        look.glyph = "$";
    } else if (Has(sprite, "gear") || Has(sprite, "settings")) {
        look.shape = ShapeKind::Ellipse;
        look.emblem = Emblem::Glyph;
        look.glyph = "\xE2\x9A\x99";  // gear
    } else if (Has(sprite, "skull")) {
        look.shape = ShapeKind::Ellipse;
        look.emblem = Emblem::Glyph;
        look.glyph = "\xE2\x98\xA0";  // skull and crossbones
    } else if (Has(sprite, "hand")) {
        look.emblem = Emblem::Glyph;
        look.glyph = "\xE2\x98\x9D";  // pointing finger
        look.emblemOnly = true;
    } else if (Has(sprite, "icon") || Has(sprite, "alert") || Has(sprite, "circle") || Has(sprite, "dot") ||
               Has(sprite, "round")) {
        // Tested before "button", so "round_button" becomes an ellipse without a lip.
        look.shape = ShapeKind::Ellipse;
    } else if (Has(sprite, "button")) {
        look.shape = ShapeKind::RoundedRect;
        look.cornerFraction = 0.22f;
        look.lip = true;
    } else if (Has(sprite, "bar") || Has(sprite, "pill")) {
        look.shape = ShapeKind::RoundedRect;
        // Half the shorter side rounds the ends fully: a bar 40 high gets a radius of 20.
        look.cornerFraction = 0.5f;
    } else {
        look.shape = ShapeKind::RoundedRect;
        look.cornerFraction = 0.16f;
    }
    return look;
}

Color SpriteLook::EmblemColor(const Color& base) {
    // Weighted brightness, green counting most. Yellow (1, 0.9, 0.2) gives about 0.85 and gets a
    // dark shade of itself; pure red gives 0.299 and gets white.
    const float luma = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
    if (luma > 0.6f) return {base.r * 0.35f, base.g * 0.35f, base.b * 0.35f, 1};
    return Color::White();
}

}  // namespace platform
