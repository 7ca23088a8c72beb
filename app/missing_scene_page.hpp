#pragma once
#include <string>

#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/text.hpp"

namespace app {

// In a window, a task whose scene this build lacks must not look like a hang: a plain page
// over the last frame says which scene is missing and offers to quit (progress is saved).
class MissingScenePage final : public platform::Component {
public:
    static constexpr int SORT_ORDER = 500;  // over the game's pages, under a video
    static constexpr const char* TITLE = "NOT IN THIS BUILD";

    static MissingScenePage& Install(platform::World& world);

    bool shown() const;
    const std::string& missingScene() const { return _missing; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The scene the current task needs when no load of it is under way and none can be.
    std::string MissingSceneNow();

    platform::Ref<platform::GameObject> _page;
    platform::Ref<platform::Text> _info;
    std::string _missing;
};

}  // namespace app
