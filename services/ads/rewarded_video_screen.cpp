#include "services/ads/rewarded_video_screen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/events/event_manager.hpp"
#include "platform/input/back_key.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builder.hpp"

namespace services {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::UiBuilder;
using platform::Vec2;

namespace {

constexpr Color BLACK{0.04f, 0.04f, 0.06f, 1};
constexpr Color SCREEN{0.10f, 0.12f, 0.22f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GREY{0.45f, 0.45f, 0.50f, 1};
constexpr Color GREEN{0.20f, 0.72f, 0.30f, 1};
constexpr Color GOLD{1.0f, 0.80f, 0.15f, 1};
// The stand-in picture: test-card bars whose colours roll by while it plays.
constexpr std::array<Color, 6> BARS{{{0.90f, 0.25f, 0.25f, 1},
                                     {0.95f, 0.65f, 0.15f, 1},
                                     {0.95f, 0.90f, 0.25f, 1},
                                     {0.30f, 0.75f, 0.35f, 1},
                                     {0.25f, 0.50f, 0.90f, 1},
                                     {0.60f, 0.35f, 0.80f, 1}}};
constexpr float BAR_ROLL_SECONDS = 0.4f;

platform::Text& AddText(RectTransform& rt, std::string text, float size, Color color) {
    auto& t = rt.gameObject().AddComponent<platform::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetBold(true);
    return t;
}

// The raycast argument decides whether the image catches touches. Build turns it on for the page
// background and the buttons, and off for pure decoration.
platform::Image& AddImage(RectTransform& rt, Color color, const char* sprite, bool raycast) {
    auto& image = rt.gameObject().AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.SetRaycastTarget(raycast);
    return image;
}

// The image sits on the button's own object, where it is both the target graphic and the touch
// area; the label is a child stretched over it.
platform::Button& AddButton(const char* name, GameObject& parent, Vec2 position, Vec2 size, Color color,
                            const char* labelName, const char* label, float fontSize) {
    RectTransform& rt = UiBuilder::CreateElement(name, parent, position, size);
    auto& button = rt.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&AddImage(rt, color, "button", true));
    AddText(UiBuilder::CreateStretched(labelName, rt.gameObject()), label, fontSize, WHITE);
    return button;
}

}  // namespace

RewardedVideoScreen& RewardedVideoScreen::Install(platform::World& world) {
    // A second call returns the existing screen and ignores its world argument, so no second
    // canvas or set of subscriptions appears.
    if (RewardedVideoScreen* screen = Instance()) return *screen;
    return world.CreateObject("RewardedVideoScreen").AddComponent<RewardedVideoScreen>();
}

void RewardedVideoScreen::SingletonAwake() {
    // Building comes before SetScreen, because once the network knows this screen it may call
    // Play, which needs the page, labels and buttons in place.
    Build();
    LocalAdNetwork::Of(gameObject().world()).SetScreen(this);
    _subscriptions += core::EventManager::Instance().RewardedDismissed.Add([this](bool collected) { OnRewardedDismissed(collected); });
    // Over every page: while the video shows, the back key closes it (early, without reward).
    _back = platform::BackKey::Add(platform::BackKey::Layer::Overlay, [this] {
        // The handler returns true only when it has closed a video; after the countdown it still
        // works, because the page stays active until Close.
        if (!isPlaying()) return false;
        Close();
        return true;
    });
}

void RewardedVideoScreen::OnDestroy() {
    // Found, not made: the world may be tearing its systems down.
    if (auto* network = gameObject().world().FindSystem<LocalAdNetwork>(); network && network->screen() == this)
        network->SetScreen(nullptr);
    // The handlers capture this, so they are let go before the object is gone.
    _subscriptions.Clear();
    _back.Reset();
}

void RewardedVideoScreen::Build() {
    platform::Canvas& canvas = UiBuilder::CreateCanvas(gameObject().world(), "RewardedVideoCanvas", SORT_ORDER, &transform());
    GameObject& root = canvas.gameObject();

    RectTransform& page = UiBuilder::CreateStretched("pageRewardedVideo", root);
    AddImage(page, BLACK, "", true);  // takes every touch meant for the game underneath
    GameObject& p = page.gameObject();
    AddText(UiBuilder::CreateElement("textVideoTitle", p, {0, 640}, {960, 110}), "REWARDED VIDEO", 72, WHITE);

    RectTransform& frame = UiBuilder::CreateElement("videoFrame", p, {0, 200}, {960, 540});
    AddImage(frame, SCREEN, "panel", false);
    RectTransform& stripes = UiBuilder::CreateElement("videoStripes", frame.gameObject(), {0, 40}, {840, 300});
    for (std::size_t i = 0; i < BARS.size(); ++i) {
        // The 840 has to match the width of videoStripes. Six bars give 140 each, with centres at
        // -350, -210 and so on up to 350.
        const float w = 840.0f / static_cast<float>(BARS.size());
        RectTransform& bar = UiBuilder::CreateElement("videoBar" + std::to_string(i), stripes.gameObject(),
                                                      {-420 + w * (static_cast<float>(i) + 0.5f), 0}, {w, 300});
        AddImage(bar, BARS[i], "", false);
    }
    // Update reaches the bars by child index, so this object should hold nothing but the bars, in
    // creation order.
    _stripes = &stripes.gameObject();
    AddText(UiBuilder::CreateElement("textVideoInfo", frame.gameObject(), {0, -200}, {900, 80}),
            "A video would play here", 48, WHITE);

    _countdown = &AddText(UiBuilder::CreateElement("textVideoCountdown", p, {0, -200}, {900, 110}), "", 70, GOLD);
    // Both buttons call Close, and during a video just one is active: this one until the countdown
    // ends, then the one below.
    _closeEarly = &AddButton("buttonVideoClose", p, {430, 840}, {130, 130}, GREY, "labelVideoClose", "X", 70);
    _closeDone = &AddButton("buttonVideoDone", p, {0, -520}, {560, 190}, GREEN, "labelVideoDone", "CLOSE", 90);
    _subscriptions += _closeEarly->onClick.Add([this] { Close(); });
    _subscriptions += _closeDone->onClick.Add([this] { Close(); });
    _page = &p;
    // An active page would count as a playing video, so it starts hidden. The toast hangs from the
    // root instead of the page, because it has to show while the page is hidden.
    p.SetActive(false);

    // Low on the screen, clear of the claim buttons' labels, and never in a touch's way.
    RectTransform& toast = UiBuilder::CreateElement("toastVideo", root, {0, -260}, {820, 130});
    AddImage(toast, {0.08f, 0.08f, 0.10f, 0.88f}, "pill", false);
    _toastText = &AddText(UiBuilder::CreateStretched("textToast", toast.gameObject()), "", 54, WHITE);
    auto& group = toast.gameObject().AddComponent<platform::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    _toastGroup = &group;
    _toast = &toast.gameObject();
    toast.gameObject().SetActive(false);
}

// Stays true after the reward is earned, until Close hides the page. A page that no longer exists
// counts as not playing.
bool RewardedVideoScreen::isPlaying() const {
    const GameObject* page = _page.Get();
    return page && page->activeSelf();
}

bool RewardedVideoScreen::isToastShown() const {
    const GameObject* toast = _toast.Get();
    return toast && toast->activeSelf();
}

// Resets everything the previous video left behind, so a replay starts like a first one. When it
// replaces a running video, the earlier pair of callbacks is overwritten without being called.
void RewardedVideoScreen::Play(std::function<void()> rewarded, std::function<void()> closed) {
    if (isPlaying()) {
        platform::Log::Warning("a rewarded video was asked for while one plays: the new one replaces it");
    }
    _rewarded = std::move(rewarded);
    _closed = std::move(closed);
    _left = VIDEO_SECONDS;
    _played = 0;
    // A flag left from an earlier close would otherwise keep the toast away from a later request
    // that got no video.
    _closedByPlayer = false;
    if (GameObject* toast = _toast.Get()) toast->SetActive(false);
    if (GameObject* page = _page.Get()) page->SetActive(true);
    // The previous countdown may have ended with the buttons swapped, so both are set again.
    if (platform::Button* early = _closeEarly.Get()) early->gameObject().SetActive(true);
    if (platform::Button* done = _closeDone.Get()) done->gameObject().SetActive(false);
    // The cast drops the decimals, giving "Reward in 5" before the first Update runs.
    if (platform::Text* countdown = _countdown.Get()) countdown->SetText(COUNTDOWN_PREFIX + std::to_string(static_cast<int>(VIDEO_SECONDS)));
}

// The guard lets a second press do nothing, so the closed callback runs at most once per video.
// The page is hidden first, so that the callback already finds isPlaying false.
void RewardedVideoScreen::Close() {
    if (!isPlaying()) return;
    if (GameObject* page = _page.Get()) page->SetActive(false);
    // Before the end this cancels the reward; after it the callback has already been taken out by
    // Update.
    _rewarded = nullptr;
    // A close before the reward ends the request without one; the toast is not for this.
    _closedByPlayer = true;
    // The member is emptied before the call, so a callback that starts another video can store its
    // own without it being wiped afterwards.
    if (auto closed = std::exchange(_closed, nullptr)) closed();
}

void RewardedVideoScreen::Update() {
    const float dt = platform::Time::unscaledDeltaTime();
    if (isPlaying()) {
        _played += dt;
        if (GameObject* stripes = _stripes.Get()) {
            // With 0.9 seconds played the shift is 2: bar 0 takes colour 2, and bar 5 wraps round
            // to colour 1.
            const auto shift = static_cast<std::size_t>(_played / BAR_ROLL_SECONDS);
            for (std::size_t i = 0; i < BARS.size(); ++i)
                if (platform::Transform* bar = stripes->transform().GetChild(i))
                    if (auto* image = bar->gameObject().GetComponent<platform::Image>())
                        image->SetColor(BARS[(i + shift) % BARS.size()]);
        }
        if (_left > 0) {
            // Clamping ends the countdown at exactly 0 even when a frame is longer than the time
            // left. The label rounds up, so 4.2 seconds reads 5 and 0.3 reads 1.
            _left = std::max(0.0f, _left - dt);
            if (platform::Text* countdown = _countdown.Get())
                countdown->SetText(_left > 0 ? COUNTDOWN_PREFIX + std::to_string(static_cast<int>(std::ceil(_left)))
                                             : std::string(REWARD_EARNED_TEXT));
            // Reached once per video, since the outer test fails from the next frame on. The
            // buttons are swapped before the callback, so that a Play made inside it has the last
            // word on them.
            if (_left <= 0) {
                if (platform::Button* early = _closeEarly.Get()) early->gameObject().SetActive(false);
                if (platform::Button* done = _closeDone.Get()) done->gameObject().SetActive(true);
                if (auto rewarded = std::exchange(_rewarded, nullptr)) rewarded();
            }
        }
    }
    if (isToastShown()) {
        _toastLeft -= dt;
        // With 2 seconds in all and a 0.3 second fade, the toast is opaque for 1.7 seconds; at
        // 0.15 left its alpha is 0.5.
        if (platform::CanvasGroup* group = _toastGroup.Get()) group->SetAlpha(std::clamp(_toastLeft / TOAST_FADE_SECONDS, 0.0f, 1.0f));
        if (_toastLeft <= 0)
            if (GameObject* toast = _toast.Get()) toast->SetActive(false);
    }
}

void RewardedVideoScreen::ShowToast(const std::string& text) {
    if (platform::Text* t = _toastText.Get()) t->SetText(text);
    // The last fade left the alpha at or near 0, so it has to be restored before the toast shows
    // again.
    if (platform::CanvasGroup* group = _toastGroup.Get()) group->SetAlpha(1);
    _toastLeft = TOAST_SECONDS;
    if (GameObject* toast = _toast.Get()) toast->SetActive(true);
}

void RewardedVideoScreen::OnRewardedDismissed(bool rewardCollected) {
    // Dismissed without a reward and without the player closing a video: there was none to show.
    if (!rewardCollected && !_closedByPlayer && !isPlaying()) ShowToast(NO_VIDEO_TEXT);
    // The flag covers one dismissal only. After an early close the first dismissal stays silent,
    // and a later one without a video shows the toast.
    _closedByPlayer = false;
}

}  // namespace services
