#pragma once
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace platform

namespace puzzle {

// The phone's pages: the lock screen with the pattern, the inbox, and the account page
// whose deposit claim pays a bonus.
class PatternDrawingUIController final : public platform::Component {
public:
    static constexpr float PATTERN_FADE_DURATION = 0.7f;
    static constexpr float CLAIM_START_DELAY = 0.25f;
    static constexpr float PLACEHOLDERS_Y = -430.0f;
    static constexpr float CLAIM_MOVE_DURATION = 1.0f;
    static constexpr float CLAIM_COUNT_DELAY = 0.6f;
    static constexpr float CLAIM_COUNT_DURATION = 1.0f;

    // Scene data.
    struct SceneData {
        platform::Ref<platform::GameObject> pagePattern;
        platform::Ref<platform::GameObject> pageAccount;
        platform::Ref<platform::GameObject> pageInbox;
        platform::Ref<platform::GameObject> placeholders;
        platform::Ref<platform::GameObject> depositActivityItem;
        platform::Ref<platform::Text> textAccountBalance;
        platform::Ref<platform::CanvasGroup> patternFade;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init() { ShowPatternPage(); }
    void ShowPatternPage();
    void ShowInboxPage();
    // For the scene's own controls: the account page with the bonus deposit, which ends the
    // task once counted. It pays once, however often it is opened.
    void ShowAccountPage();

private:
    platform::Routine ClaimRoutine();

    SceneData _scene;
    bool _claimStarted = false;
};

}  // namespace puzzle
