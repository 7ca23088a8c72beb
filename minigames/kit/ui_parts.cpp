/*
 * Adds a text or an image to the object that owns a rect transform, sets its look in one call and
 * returns the new component for further changes.
 */
#include "minigames/kit/ui_parts.hpp"

#include <utility>

#include "platform/object/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace minigames {

platform::Text& UiParts::AddText(platform::RectTransform& rt, std::string text, float size, platform::Color color, bool bold) {
    auto& t = rt.gameObject().AddComponent<platform::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetBold(bold);
    return t;
}

platform::Image& UiParts::AddImage(platform::RectTransform& rt, platform::Color color, const char* sprite,
                                   bool raycastTarget) {
    auto& image = rt.gameObject().AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    // Set on every image, so the parameter decides whatever the component starts out with.
    image.SetRaycastTarget(raycastTarget);
    return image;
}

}  // namespace minigames
