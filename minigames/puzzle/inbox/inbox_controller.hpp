#pragma once
#include <string>
#include <vector>

#include "minigames/puzzle/inbox/email_text.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace puzzle {

class SlidingEmail;

// The unlocked phone's inbox: six to nine emails, some of them phishing. Each correct swipe
// flashes green and counts down the badge; a wrong one flashes red and shows a thumbs-down.
// The last correct swipe shows a thumbs-up and ends the task through the scene's hub.
class InboxController final : public platform::Component {
public:
    static constexpr int MIN_EMAILS = 6;
    static constexpr int MAX_EMAILS = 9;
    static constexpr float PHISHING_CHANCE = 0.35f;
    static constexpr platform::Color SUCCESS_FLASH{0, 1, 0, 0.4f};
    static constexpr platform::Color FAILURE_FLASH{1, 0, 0, 0.8f};
    static constexpr float FLASH_RATE = 2;
    static constexpr float BADGE_POP = 0.3f;
    static constexpr const char* STATE_SHOW = "Show";

    // Scene data.
    struct SceneData {
        platform::Ref<platform::Text> textInboxBadge;
        std::string emailTemplate;
        platform::Ref<platform::GameObject> emailParent;
        std::vector<platform::Color> randomizedUserColors;
        std::vector<std::string> userIcons;
        std::string skullIcon;
        std::vector<EmailText> randomEmails;
        std::vector<EmailText> randomPhishing;
        platform::Color trashColor;
        platform::Color archiveColor;
        platform::Ref<platform::Image> flashImage;
        platform::Ref<platform::GameObject> emailsRemainingContainer;
        platform::Ref<platform::Animator> thumbsDownAnimation;
        platform::Ref<platform::Animator> thumbsUpAnimation;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    // Creates the emails (while the inbox is still hidden) and listens for their results.
    void Init();
    void CreateEmail(bool phishing);
    void UpdateInboxBadge();
    void OnEmailDone(bool isSuccessful);

    int emailCount() const { return _emailCount; }
    int processedEmail() const { return _processedEmail; }
    bool flashing() const { return _flashing; }

protected:
    void Update() override;

private:
    void StartFlash(platform::Color color);
    static void Restart(const platform::Ref<platform::Animator>& animation);

    SceneData _scene;
    int _emailCount = 0;
    int _processedEmail = 0;
    platform::Color _flashColor;
    float _flashT = 0;
    bool _flashing = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
