/*
 * Turns a world's active images and texts into shapes and glyph masks painted on a frame buffer.
 * Draw fixes the scale first, then gathers the tints, then walks the ordered graphics, because the
 * drawing methods read the scale and the images need their tints. Images become a filled shape
 * with an optional lip and emblem, while texts are laid out in pixels and blitted piece by piece.
 * Layouts persist between frames and are keyed by text, and the frame counter tells which have
 * gone unused.
 */
#include "backends/sdl/ui_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "backends/sdl/sprite_look.hpp"
#include "backends/sdl/text_layout.hpp"
#include "platform/input/touch.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_raycaster.hpp"

namespace platform {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::uint32_t AlphaByte(float a) { return ToByte(a); }

// The part of a box between fractions (s0, t0) and (s1, t1) of its sides.
PixelQuad SubQuad(const PixelQuad& q, float s0, float t0, float s1, float t1) {
    // Fractions may lie outside 0 to 1, which gives a part reaching past the box; the shoulders in
    // DrawImage start at -0.10.
    return {q.origin + q.right * s0 + q.up * t0, q.right * (s1 - s0), q.up * (t1 - t0)};
}

}  // namespace

// Reference y grows upwards and target y downwards, hence the subtraction. With a height of 960
// and _sy of 0.5, y = 0 lands on 960 and y = 1920 on 0.
Vec2 UiRenderer::ToTarget(const Vec3& reference) const { return {reference.x * _sx, _height - reference.y * _sy}; }

PixelQuad UiRenderer::QuadOf(const Graphic& g) const {
    const auto c = g.rectTransform().GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const Vec2 bl = ToTarget(c[0]);
    // The sides are kept as vectors from the bottom-left corner, so a rotated box keeps its slant.
    // For an upright box up.y is negative, since target y grows downwards.
    return {bl, ToTarget(c[3]) - bl, ToTarget(c[1]) - bl};
}

void UiRenderer::Draw(const World& world, FrameBuffer& target) {
    _sx = static_cast<float>(target.width()) / static_cast<float>(Screen::width());
    _sy = static_cast<float>(target.height()) / static_cast<float>(Screen::height());
    _height = static_cast<float>(target.height());
    ++_frame;
    // The entries hold raw pointers to graphics, so last frame's must go before any lookup.
    _tints.clear();
    world.CollectObjectsOfType(_selectables);
    for (Selectable* s : _selectables)
        if (s->enabled())
            if (Graphic* g = s->targetGraphic()) {
                // The last selectable to name a graphic sets its tint.
                if (auto* known = const_cast<Color*>(TintOf(*g))) *known = s->CurrentTint();
                else _tints.emplace_back(g, s->CurrentTint());
            }

    Painter2D painter(target);
    UiRaycaster::DrawOrder(world, _order);
    for (Graphic* g : _order.order) {
        // Inactive graphics are skipped here, and one that is neither an Image nor a Text draws
        // nothing.
        if (!g->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(g)) {
            const Color* tint = TintOf(*g);
            DrawImage(*image, tint ? *tint : Color::White(), painter);
        } else if (const auto* text = dynamic_cast<const Text*>(g)) {
            DrawText(*text, painter);
        }
    }
    // Layouts of texts not drawn for a few seconds are let go.
    constexpr std::uint64_t KEEP_FRAMES = 180;
    // The sweep runs only on multiples of 180, so an entry outlives its last use by 181 to 360
    // frames. One last drawn in frame 180 survives the sweep at 360, as 180 + 180 is not below
    // 360, and goes at 540.
    if (_frame % KEEP_FRAMES == 0)
        std::erase_if(_layouts, [this](const auto& entry) { return entry.second.lastDrawn + KEEP_FRAMES < _frame; });
}

// Null means that no enabled selectable targets the graphic, and Draw then uses white, which
// leaves the colour unchanged. The pointer leads into _tints, so it must not be kept across an
// insertion.
const Color* UiRenderer::TintOf(const Graphic& g) const {
    for (const auto& [graphic, tint] : _tints)
        if (graphic == &g) return &tint;
    return nullptr;
}

const std::vector<PlacedText>& UiRenderer::LayoutOf(const Text& text, const PixelBox& box, float pixelsPerUnit) {
    // A new entry starts with pixelsPerUnit at 0, which DrawText never passes, so the first call
    // always lays the text out.
    Layout& layout = _layouts[&text];
    layout.lastDrawn = _frame;
    const TextStyle base{text.fontSize(), text.color(), text.bold(), false};
    // Floats are compared exactly, so a text that moves by even a fraction of a pixel is laid out
    // again.
    const bool same = layout.pixelsPerUnit == pixelsPerUnit && layout.text == text.text() && layout.base == base &&
                      layout.richText == text.richText() && layout.alignment == text.alignment() &&
                      layout.box.left == box.left && layout.box.top == box.top && layout.box.width == box.width &&
                      layout.box.height == box.height;
    if (!same) {
        layout.text.assign(text.text());
        layout.base = base;
        layout.richText = text.richText();
        layout.alignment = text.alignment();
        layout.box = box;
        layout.pixelsPerUnit = pixelsPerUnit;
        text.Runs(layout.runs);
        _textLayout.Lay(layout.runs, box, text.alignment(), pixelsPerUnit, _fonts, layout.placed);
    }
    return layout.placed;
}

void UiRenderer::DrawImage(const Image& image, const Color& tint, Painter2D& painter) {
    const Color color = Multiply(image.color(), tint);
    const float alpha = color.a * CanvasGroup::EffectiveAlpha(image.gameObject());
    // Written as a negated comparison so that a NaN alpha is rejected too.
    if (!(alpha > 0.002f)) return;
    const PixelQuad quad = QuadOf(image);
    const SpriteLook look = SpriteLook::For(image.sprite());
    // Side lengths rather than extents, so rotation does not alter the corners. A 200 by 80 pixel
    // box with a corner fraction of 0.25 gets a radius of 20.
    const float shorter = std::min(std::hypot(quad.right.x, quad.right.y), std::hypot(quad.up.x, quad.up.y));

    ShapeStyle style;
    style.kind = look.shape;
    style.cornerRadius = look.cornerFraction * shorter;
    const float fill = image.fillAmount();
    // Clips are fractions of the box. A fill of 0.3 from the right sets clipMinX to 0.7; from the
    // left it sets clipMaxX to 0.3.
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            if (image.fillOrigin() == Image::ORIGIN_RIGHT) style.clipMinX = 1 - fill;
            else style.clipMaxX = fill;
            break;
        case Image::FillMethod::Vertical:
            if (image.fillOrigin() == Image::ORIGIN_TOP) style.clipMinY = 1 - fill;
            else style.clipMaxY = fill;
            break;
        case Image::FillMethod::Radial360: {
            const Image::Sector sector = image.RadialSector();
            style.sectorStart = sector.startDegrees;
            style.sectorSweep = sector.sweepDegrees;
            break;
        }
        case Image::FillMethod::None: break;
    }
    // An empty fill hides the emblem as well. Any larger fill clips only the shape and its lip, as
    // the emblem does not use this style.
    if (image.fillMethod() != Image::FillMethod::None && fill <= 0) return;

    const std::uint32_t a = AlphaByte(alpha);
    if (!look.emblemOnly) {
        painter.FillShape(quad, style, PackColor(color), a);
        if (look.lip) {
            ShapeStyle lip = style;
            // The lip is a darker strip along the bottom 12% of the box. Taking the minimum keeps
            // it within a vertical fill from the bottom: at a fill of 0.05 it ends at 0.05.
            lip.clipMaxY = std::min(style.clipMaxY, 0.12f);
            painter.FillShape(quad, lip, PackColor({color.r * 0.72f, color.g * 0.72f, color.b * 0.72f, 1}), a);
        }
    }
    const Color mark = look.emblemOnly ? color : SpriteLook::EmblemColor(color);
    switch (look.emblem) {
        case Emblem::None: break;
        case Emblem::Glyph:
            if (look.emblemOnly) {
                // A symbol on its own gets a soft shadow so it reads on any background.
                const float shift = std::max(1.0f, shorter * 0.03f);
                // Drawn before the glyph so that it lies beneath. The shift goes right and down, 3
                // pixels for a shorter side of 100 and never less than 1.
                PixelQuad shadow = quad;
                shadow.origin += Vec2(shift, shift);
                DrawGlyph(look.glyph, shadow, {0, 0, 0, 1}, a / 2, painter);
            }
            DrawGlyph(look.glyph, quad, mark, a, painter);
            break;
        case Emblem::Person: {
            ShapeStyle round;
            round.kind = ShapeKind::Ellipse;
            painter.FillShape(SubQuad(quad, 0.33f, 0.50f, 0.67f, 0.84f), round, PackColor(mark), a);
            ShapeStyle body;
            body.kind = ShapeKind::Ellipse;
            body.clipMinY = 0.5f;  // the upper half of a wide oval: shoulders
            // The oval spans -0.10 to 0.50 of the height, so its visible half runs from 0.20 up to
            // 0.50, where the head begins.
            painter.FillShape(SubQuad(quad, 0.20f, -0.10f, 0.80f, 0.50f), body, PackColor(mark), a);
            break;
        }
    }
}

void UiRenderer::DrawGlyph(const std::string& glyph, const PixelQuad& box, const Color& color, std::uint32_t alpha,
                           Painter2D& painter) {
    const float w = std::hypot(box.right.x, box.right.y), h = std::hypot(box.up.x, box.up.y);
    // The shorter side sets the size, so the glyph suits a wide box and a tall one alike.
    const int size = FontCache::ClampSize(std::min(w, h) * 0.7f);
    const AlphaMask* mask = _fonts.Render(glyph, size, true, false);
    if (!mask) return;
    const Vec2 centre = box.origin + box.right * 0.5f + box.up * 0.5f;
    // The mask is centred by its own measured size and blitted unrotated, even in a rotated box.
    painter.BlitMask(*mask, static_cast<int>(std::lround(centre.x - mask->width * 0.5f)),
                     static_cast<int>(std::lround(centre.y - mask->height * 0.5f)), PackColor(color), alpha);
}

void UiRenderer::DrawText(const Text& text, Painter2D& painter) {
    const float group = CanvasGroup::EffectiveAlpha(text.gameObject());
    if (!(group * text.color().a > 0.002f) || text.text().empty()) return;
    const PixelQuad quad = QuadOf(text);
    const float left = std::min({quad.origin.x, quad.origin.x + quad.right.x, quad.origin.x + quad.up.x});
    const float right = std::max({quad.origin.x, quad.origin.x + quad.right.x, quad.origin.x + quad.up.x,
                                  quad.origin.x + quad.right.x + quad.up.x});
    const float top = std::min({quad.origin.y, quad.origin.y + quad.right.y, quad.origin.y + quad.up.y,
                                quad.origin.y + quad.right.y + quad.up.y});
    const float bottom = std::max({quad.origin.y, quad.origin.y + quad.right.y, quad.origin.y + quad.up.y});
    const float localHeight = text.rectTransform().rect().height;
    const float height = bottom - top;
    // Rejects flat boxes and keeps the division below from dividing by zero.
    if (!(height > 0.5f) || !(localHeight > 0)) return;
    // A rect 48 units high that covers 24 pixels gives 0.5, so a font size of 40 comes to 20
    // pixels.
    const float pixelsPerUnit = height / localHeight;
    if (text.fontSize() * pixelsPerUnit < 2.0f) return;  // too small to read at this scale

    const PixelBox box{left, top, right - left, height};
    const Color base = text.color();
    for (const PlacedText& placed : LayoutOf(text, box, pixelsPerUnit)) {
        const AlphaMask* mask = _fonts.Render(placed.text, placed.pixelSize, placed.style.bold, placed.style.italic);
        if (!mask) continue;
        // A run in the text's own colour fades with it; a tagged colour also takes the text's alpha.
        const Color& c = placed.style.color;
        // With a base alpha of 0.5, a run in the base colour stays at 0.5 instead of dropping to
        // 0.25, and an opaque tagged run also gets 0.5.
        const float a = (c == base ? c.a : c.a * base.a) * group;
        const int ascent = _fonts.Metrics(placed.pixelSize, placed.style.bold, placed.style.italic).ascent;
        // BlitMask is given the mask's top row, so the ascent is taken off the baseline: a
        // baseline of 100 with an ascent of 18 starts at row 82.
        painter.BlitMask(*mask, static_cast<int>(std::lround(placed.x)),
                         static_cast<int>(std::lround(placed.baseline)) - ascent, PackColor(c), AlphaByte(a));
    }
}

}  // namespace platform
