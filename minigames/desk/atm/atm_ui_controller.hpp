#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/sequence.hpp"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace desk {

// The ATM scene's own interface: the sign that flashes after a wrong entry, the swipe
// tutorial, and the failure page of a short deposit with its retry button.
class ATMUIController final : public platform::Component {
public:
    static constexpr float SIGN_SCALE_DURATION = 0.5f;
    static constexpr float SIGN_FADE_DURATION = 0.4f;
    static constexpr float SIGN_RESET_DURATION = 0.01f;
    static constexpr float RETRY_SCALE = 0.8f;
    static constexpr float RETRY_SCALE_DURATION = 0.5f;

    struct SceneData {
        platform::Ref<platform::Image> invalidEntrySign;
        platform::Ref<platform::GameObject> tutorial;
        platform::Ref<platform::GameObject> pageFail;
        platform::Ref<platform::Button> buttonRetry;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init();
    void ShowTutorial();
    void HideTutorial();

    void OnInvalidEntrySubmitted();
    void OnTaskFailed();
    void OnRetryButtonPressed();

    int invalidEntrySignsShown() const { return _signsShown; }

protected:
    void OnDestroy() override;

private:
    SceneData _scene;
    platform::Sequence _invalidEntrySignSequence;
    int _signsShown = 0;
    platform::Subscriptions _subscriptions;
    platform::Subscription _retryClicked;
};

}  // namespace desk
