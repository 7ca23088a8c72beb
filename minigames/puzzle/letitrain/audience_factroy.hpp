#pragma once
#include <string_view>

namespace platform {
class Transform;
}  // namespace platform

namespace puzzle {

class Audience;

// Makes the people of the crowd from their template. One for the whole process.
class AudienceFactroy {
public:
    static constexpr std::string_view AUDIENCE_PREFAB_PATH = "LetItRain/Prefabs/Audience";

    static AudienceFactroy& Instance();

    // A new person, or null (with a log line) when the template is missing or is not a person.
    // Made under `parent`, it is enabled only if that is active.
    Audience* CreateAudience(platform::Transform* parent = nullptr);
};

}  // namespace puzzle
