#pragma once
#include <string>

#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

namespace services {

// Lays out the services' small pages (consent, review prompt, loading panel) on the
// 1080 x 1920 reference screen, in the main UI's colours.
class DialogBuilder {
public:
    static constexpr platform::Color NAVY{0.12f, 0.20f, 0.45f, 1};
    static constexpr platform::Color GREEN{0.20f, 0.72f, 0.30f, 1};
    static constexpr platform::Color GREY{0.35f, 0.35f, 0.40f, 1};
    static constexpr platform::Color DARK{0.15f, 0.15f, 0.18f, 1};
    static constexpr platform::Color WHITE{1, 1, 1, 1};
    static constexpr platform::Color DIM{0, 0, 0, 0.75f};

    // A canvas of its own above everything at `sortOrder`, with a dim backdrop that swallows
    // every touch meant for what lies below, surviving scene loads.
    static platform::GameObject& Page(platform::World& world, const std::string& name, int sortOrder);
    // A white card at the centre of the page.
    static platform::GameObject& Card(platform::GameObject& page, platform::Vec2 size, platform::Vec2 position = {0, 0});
    static platform::Text& Text(platform::GameObject& parent, const std::string& name, platform::Vec2 position,
                                platform::Vec2 size, std::string text, float fontSize, platform::Color color,
                                bool bold = false);
    static platform::Button& Button(platform::GameObject& parent, const std::string& name, platform::Vec2 position,
                                    platform::Vec2 size, platform::Color color, const std::string& label,
                                    float fontSize);
};

}  // namespace services
