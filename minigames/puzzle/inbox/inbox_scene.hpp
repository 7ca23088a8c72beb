#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace puzzle {

class InboxController;

// Scene data of the inbox: the email row template, the header with its unread badge, the
// list, the feedback symbols and the flash, built into the phone's inbox page.
class InboxScene {
public:
    static constexpr const char* EMAIL_PATH = "PatternDrawing/Prefabs/Email";
    static constexpr float ROW_HEIGHT = 170;
    static constexpr float ROW_SPACING = 6;
    static constexpr float HEADER_HEIGHT = 262;
    static constexpr float ROW_MIN_X = -540;
    static constexpr float ROW_MAX_X = 540;

    static void RegisterTemplates();
    // Fills the page and returns the inbox's controller, on an object of its own.
    static InboxController& Build(platform::World& world, platform::GameObject& page);
};

}  // namespace puzzle
