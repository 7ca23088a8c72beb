#pragma once
#include <functional>
#include <string>

#include "core/helpers/singleton.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "services/ads/local_ad_network.hpp"

namespace services {

// The window's stand-in for a rewarded video: a full-screen page that counts down while the
// "video" plays, then offers its close button. Closing it before the end (its corner button,
// or the back key) gives no reward. When a request gets no video at all, a short toast says
// so. Times are real seconds: game time stands still during a skip video.
class RewardedVideoScreen final : public core::PersistentSingleton<RewardedVideoScreen>, public VideoScreen {
public:
    static constexpr float VIDEO_SECONDS = 5;
    static constexpr float TOAST_SECONDS = 2;
    static constexpr float TOAST_FADE_SECONDS = 0.3f;
    static constexpr int SORT_ORDER = 1000;  // over every page of the game
    static constexpr const char* NO_VIDEO_TEXT = "No video available";
    static constexpr const char* COUNTDOWN_PREFIX = "Reward in ";
    static constexpr const char* REWARD_EARNED_TEXT = "Reward earned!";

    // Puts the screen in the world and has the world's ad network play its videos on it.
    static RewardedVideoScreen& Install(platform::World& world);

    void Play(std::function<void()> rewarded, std::function<void()> closed) override;
    // The player's close: early (no reward) or after the countdown.
    void Close();

    bool isPlaying() const;
    bool isToastShown() const;
    float secondsLeft() const { return _left; }

protected:
    void SingletonAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowToast(const std::string& text);
    void OnRewardedDismissed(bool rewardCollected);

    platform::Ref<platform::GameObject> _page, _toast, _stripes;
    platform::Ref<platform::Text> _countdown, _toastText;
    platform::Ref<platform::Button> _closeEarly, _closeDone;
    platform::Ref<platform::CanvasGroup> _toastGroup;
    std::function<void()> _rewarded, _closed;
    float _left = 0;
    float _played = 0;
    float _toastLeft = 0;
    bool _closedByPlayer = false;
    platform::Subscriptions _subscriptions;
    platform::Subscription _back;
};

}  // namespace services
