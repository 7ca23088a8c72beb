#pragma once
#include <string>

#include "platform/math/math.hpp"
#include "platform/ui/alignment.hpp"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace puzzle {

// Shorthands for the phone's interface data: boxes, images and labels. Data only, no logic.
class PhoneUiParts {
public:
    // A box at `position` from its parent's centre.
    static platform::RectTransform& Element(const char* name, platform::GameObject& parent, platform::Vec2 position,
                                            platform::Vec2 size);
    static platform::RectTransform& Stretched(const char* name, platform::GameObject& parent);
    // A band along the top of the parent, `height` tall, `down` below its top edge.
    static platform::RectTransform& TopBand(const char* name, platform::GameObject& parent, float height, float down = 0);
    // An image; decoration lets touches through.
    static platform::Image& AddImage(platform::RectTransform& rt, platform::Color color, const char* sprite = "",
                                     bool catchesTouches = false);
    static platform::Image& Shape(const char* name, platform::GameObject& parent, platform::Vec2 position,
                                  platform::Vec2 size, platform::Color color, const char* sprite = "");
    static platform::Text& AddText(platform::RectTransform& rt, std::string text, float size, platform::Color color,
                                   bool bold = false, platform::Alignment alignment = platform::Alignment::MiddleCenter);
    static platform::Text& Label(const char* name, platform::GameObject& parent, platform::Vec2 position,
                                 platform::Vec2 size, std::string text, float fontSize, platform::Color color,
                                 bool bold = false, platform::Alignment alignment = platform::Alignment::MiddleCenter);
};

}  // namespace puzzle
