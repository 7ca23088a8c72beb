/*
 * Makes the boxes, images and texts that the phone's pages are assembled from. Element, Stretched
 * and TopBand create a child object and return its RectTransform, AddImage and AddText put a
 * component on such a box, and Shape and Label do both steps in one call.
 */
#include "minigames/puzzle/pattern/phone_ui_parts.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace puzzle {

using platform::RectTransform;
using platform::UiBuilder;

RectTransform& PhoneUiParts::Element(const char* name, platform::GameObject& parent, platform::Vec2 position,
                                     platform::Vec2 size) {
    return UiBuilder::CreateElement(name, parent, position, size);
}

RectTransform& PhoneUiParts::Stretched(const char* name, platform::GameObject& parent) {
    return UiBuilder::CreateStretched(name, parent);
}

RectTransform& PhoneUiParts::TopBand(const char* name, platform::GameObject& parent, float height, float down) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent);
    // Anchoring to both top corners ties the width to the parent's, so the size delta below adds 0
    // to it and sets only the height.
    rt.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge the band hangs downwards: height 220 and down 0 cover the
    // parent's top 220 units.
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, height});
    rt.SetAnchoredPosition({0, -down});
    return rt;
}

platform::Image& PhoneUiParts::AddImage(RectTransform& rt, platform::Color color, const char* sprite, bool catchesTouches) {
    platform::Image& image = rt.gameObject().AddComponent<platform::Image>();
    image.SetColor(color);
    // An empty name leaves the image without a sprite. The pointer is dereferenced, so it must not
    // be null.
    if (*sprite) image.SetSprite(sprite);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

platform::Image& PhoneUiParts::Shape(const char* name, platform::GameObject& parent, platform::Vec2 position,
                                     platform::Vec2 size, platform::Color color, const char* sprite) {
    // Touch catching stays at its default of false, so a shape never blocks what lies under it;
    // use AddImage for one that should catch touches.
    return AddImage(Element(name, parent, position, size), color, sprite);
}

platform::Text& PhoneUiParts::AddText(RectTransform& rt, std::string text, float size, platform::Color color, bool bold,
                                      platform::Alignment alignment) {
    platform::Text& t = rt.gameObject().AddComponent<platform::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetBold(bold);
    t.SetAlignment(alignment);
    return t;
}

platform::Text& PhoneUiParts::Label(const char* name, platform::GameObject& parent, platform::Vec2 position,
                                    platform::Vec2 size, std::string text, float fontSize, platform::Color color, bool bold,
                                    platform::Alignment alignment) {
    return AddText(Element(name, parent, position, size), std::move(text), fontSize, color, bold, alignment);
}

}  // namespace puzzle
