#pragma once
#include <string>

#include "platform/math/math.hpp"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace minigames {

// Shorthands for the interface data of the mini-games' canvases. Data only, no logic.
class UiParts {
public:
    static platform::Text& AddText(platform::RectTransform& rt, std::string text, float size, platform::Color color,
                                   bool bold = true);
    // An image; unless it is a raycast target, touches go through it.
    static platform::Image& AddImage(platform::RectTransform& rt, platform::Color color, const char* sprite,
                                     bool raycastTarget = false);
};

}  // namespace minigames
