#pragma once
#include <string>
#include <vector>

#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace desk {

// The masked robber: watches the desk, flies into a rage at the first two alarm presses,
// turns sad when the alarm goes off and is led out once caught.
class RobberController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_SAD = "Sad";
    static constexpr const char* TRIGGER_IDLE_LEFT = "IdleLeft";
    static constexpr const char* TRIGGER_IDLE_RIGHT = "IdleRight";
    static constexpr const char* TRIGGER_ANGRY = "Angry";
    static constexpr const char* TRIGGER_WALK = "Walk";
    // Presses that anger him; later ones he does not see.
    static constexpr int ANGRY_PRESSES = 2;
    static constexpr double ANGER_EMOJI_DELAY = 0.5;
    static constexpr double ANGER_CALM_DOWN = 3.5;
    static constexpr double EMOJI_SHARE = 0.9;
    static constexpr float TURN_DURATION = 0.5f;
    static constexpr float WALK_OUT_DURATION = 5;

    // Scene data: his animator, gaze, where he is led, the two emoji effects, the speech
    // bubble and the masks (one of which he wears).
    struct SceneData {
        platform::Ref<platform::Animator> animator;
        platform::Ref<platform::GameObject> lineOfSight;
        platform::Ref<platform::GameObject> targetExit;
        platform::Ref<platform::ParticleSystem> particleAngry;
        platform::Ref<platform::ParticleSystem> particleEvil;
        platform::Ref<platform::GameObject> speechBubble;
        std::vector<platform::Ref<platform::GameObject>> masks;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init();
    void OnButtonPressed();
    void OnAlarmGoesOff();
    void OnPoliceCapturedTheRobber();

    int pressedButtonCount() const { return _pressedButtonCount; }
    const std::string& lastUsedTrigger() const { return _lastUsedTrigger; }
    bool angry() const { return IsRunning(_buttonPressedRoutine); }

private:
    // The emoji: a warning tap, the speech bubble and the burst, then both away again.
    platform::Routine PlayEmoji(platform::Ref<platform::ParticleSystem> particle);
    double BeginEmoji(platform::ParticleSystem* particle);
    void EndEmoji(platform::ParticleSystem* particle);
    platform::Routine ButtonPressedRoutine();
    void SetTrigger(const char* trigger);
    void SetSpeechBubble(bool on);

    SceneData _scene;
    int _pressedButtonCount = 0;
    bool _alarmWentOff = false;
    std::string _lastUsedTrigger = TRIGGER_IDLE_LEFT;
    platform::RoutineId _buttonPressedRoutine;
    platform::Subscriptions _subscriptions;
};

}  // namespace desk
