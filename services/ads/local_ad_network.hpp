#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/world.hpp"
#include "services/ads/ad_sdk.hpp"

namespace services {

// What the next rewarded video does when it is asked for.
enum class VideoOutcome { Watched, Closed, Unavailable, Failed };
std::optional<VideoOutcome> ParseVideoOutcome(std::string_view text);
const char* VideoOutcomeName(VideoOutcome outcome);

// Where a video is shown when a person watches the game (the window): the network hands it
// the video and hears back when it has been watched long enough and when it is closed.
class VideoScreen {
public:
    virtual ~VideoScreen() = default;
    virtual void Play(std::function<void()> rewarded, std::function<void()> closed) = 0;
};

// An ad network that lives in the world and serves rewarded videos locally. What the next
// video does and whether loads succeed are set from outside (the driver, tests); every call
// is recorded. Callbacks come on later frames, timed in unscaled seconds, because game time
// stands still while a skip video plays.
class LocalAdNetwork final : public platform::WorldSystem, public AdSdk {
public:
    static constexpr double INITIALISE_SECONDS = 0.1;
    static constexpr double LOAD_SECONDS = 0.5;
    static constexpr double DISPLAY_SECONDS = 0.1;
    static constexpr double REWARD_SECONDS = 0.9;  // a watched video grants its reward...
    static constexpr double HIDE_SECONDS = 1.0;    // ...and is closed just after
    static constexpr double CLOSED_EARLY_SECONDS = 0.5;
    static constexpr int ERROR_NO_FILL = 204;
    static constexpr int ERROR_DISPLAY = -1;
    static constexpr const char* NETWORK_NAME = "LocalAds";
    static constexpr const char* COUNTRY_CODE = "US";
    // What one shown video earns, in US dollars.
    static constexpr double REVENUE_PER_VIDEO = 0.012;

    struct Call {
        std::string operation;
        std::string argument;
        double time = 0;  // unscaled seconds of the world
    };

    static LocalAdNetwork& Of(platform::World& world) { return world.System<LocalAdNetwork>(); }

    int Order() const override { return 50; }
    void OnPhase(platform::FramePhase phase, platform::World& world) override;

    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool consent) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    // An Unavailable outcome is used up by the readiness check that it answers.
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    std::string CountryCode() const override { return COUNTRY_CODE; }

    // The next video only; afterwards videos are watched again.
    void SetNextOutcome(VideoOutcome outcome) { _nextOutcome = outcome; }
    VideoOutcome nextOutcome() const { return _nextOutcome; }
    // With a screen, a video that is to be watched plays on it and the player decides how it
    // ends; without one (headless) every outcome is the scripted one, on its timer.
    void SetScreen(VideoScreen* screen) { _screen = screen; }
    VideoScreen* screen() const { return _screen; }
    // While false every load fails (as with no fill); loads already under way keep their answer.
    void SetLoadsSucceed(bool succeed) { _loadsSucceed = succeed; }
    bool loadsSucceed() const { return _loadsSucceed; }
    // The next `count` loads that start fail (as with no fill), whatever SetLoadsSucceed says;
    // a load already under way keeps its answer.
    void FailNextLoads(int count) { _loadsToFail = count > 0 ? count : 0; }
    int loadsToFail() const { return _loadsToFail; }

    bool initialised() const { return _initialised; }
    bool hasLoadedVideo() const { return _loaded; }
    bool showing() const { return _showing; }
    const std::vector<Call>& calls() const { return _calls; }
    std::vector<Call> CallsNamed(std::string_view operation) const;
    void ClearCalls() { _calls.clear(); }

private:
    struct Pending {
        double at;
        std::uint64_t afterFrame;
        std::function<void()> fire;
    };
    void Record(std::string operation, std::string argument = {});
    void After(double seconds, std::function<void()> fire);
    double Now() const;
    std::uint64_t Frame() const;

    VideoOutcome _nextOutcome = VideoOutcome::Watched;
    VideoScreen* _screen = nullptr;
    bool _loadsSucceed = true;
    int _loadsToFail = 0;
    bool _initialised = false;
    bool _loading = false;
    bool _loaded = false;
    bool _showing = false;
    std::string _loadedUnit;
    std::vector<Pending> _pending;
    std::vector<Call> _calls;
};

// The driver's `ad` command: what the next rewarded video of the current world does.
void SetNextRewardedOutcome(platform::World& world, VideoOutcome outcome);

}  // namespace services
