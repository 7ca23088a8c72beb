/*
 * Imitates an ad network with flags and a queue of timed callbacks. Operations are recorded and
 * may queue a callback through After; OnPhase fires it in the Late phase once it is due. A
 * finished load sets _loaded, ShowRewardedAd spends it and sets _showing, and the close clears
 * _showing again. When a screen plays the video, the reward and the close come from the screen and
 * not from the queue.
 */
#include "services/ads/local_ad_network.hpp"

#include "platform/log/log.hpp"

namespace services {

// Matches exactly, including case: "watched" is accepted, "Watched" gives nullopt. These are the
// names VideoOutcomeName returns.
std::optional<VideoOutcome> ParseVideoOutcome(std::string_view text) {
    if (text == "watched") return VideoOutcome::Watched;
    if (text == "closed") return VideoOutcome::Closed;
    if (text == "unavailable") return VideoOutcome::Unavailable;
    if (text == "failed") return VideoOutcome::Failed;
    return std::nullopt;
}

const char* VideoOutcomeName(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Watched: return "watched";
        case VideoOutcome::Closed: return "closed";
        case VideoOutcome::Unavailable: return "unavailable";
        case VideoOutcome::Failed: return "failed";
    }
    // Reached only by a value outside the enum.
    return "watched";
}

double LocalAdNetwork::Now() const {
    // With no world the clock reads 0, so calls can still be recorded.
    return platform::World::Exists() ? platform::World::Get().time().unscaledTime : 0.0;
}

std::uint64_t LocalAdNetwork::Frame() const {
    return platform::World::Exists() ? platform::World::Get().time().frameCount : 0;
}

void LocalAdNetwork::Record(std::string operation, std::string argument) {
    _calls.push_back(Call{std::move(operation), std::move(argument), Now()});
}

void LocalAdNetwork::After(double seconds, std::function<void()> fire) {
    // The current frame is stored with the due time, so even a delay of 0 waits for a later frame.
    _pending.push_back(Pending{Now() + seconds, Frame(), std::move(fire)});
}

std::vector<LocalAdNetwork::Call> LocalAdNetwork::CallsNamed(std::string_view operation) const {
    std::vector<Call> out;
    for (const Call& c : _calls)
        if (c.operation == operation) out.push_back(c);
    return out;
}

void LocalAdNetwork::OnPhase(platform::FramePhase phase, platform::World& world) {
    if (phase != platform::FramePhase::Late || _pending.empty()) return;
    const double now = world.time().unscaledTime;
    const std::uint64_t frame = world.time().frameCount;
    // Take what is due first: callbacks may ask for more (a new load after a close).
    std::vector<std::function<void()>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // Both conditions must hold: a later frame and the time reached. The small margin absorbs
        // rounding, so a callback due at 10.5 s is not put off by a clock a hair below it.
        if (it->afterFrame < frame && it->at <= now + 1e-9) {
            // Due callbacks keep the order they were queued in. If one long frame makes a reward
            // and its close due together, the reward still comes first.
            due.push_back(std::move(it->fire));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fire : due) fire();
}

void LocalAdNetwork::SetUserId(const std::string& userId) { Record("SetUserId", userId); }

void LocalAdNetwork::SetHasUserConsent(bool consent) { Record("SetHasUserConsent", consent ? "true" : "false"); }

void LocalAdNetwork::SetSdkKey(const std::string& key) { Record("SetSdkKey", key); }

void LocalAdNetwork::Initialize() {
    Record("Initialize");
    After(INITIALISE_SECONDS, [this] {
        _initialised = true;
        Initialized.Raise();
    });
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd", adUnitId);
    if (_loading) return;  // one load at a time, as a real network does
    _loading = true;
    bool succeed = _loadsSucceed;
    // After FailNextLoads(2) the next two loads fail, taking the count to 1 and then 0, and the
    // third follows _loadsSucceed. A request turned away above does not use up the count.
    if (_loadsToFail > 0) {
        --_loadsToFail;
        succeed = false;
    }
    // The ad unit is captured by value, since the caller's string may be gone when this fires.
    After(LOAD_SECONDS, [this, adUnitId, succeed] {
        _loading = false;
        if (succeed) {
            _loaded = true;
            _loadedUnit = adUnitId;
            RewardedAdLoaded.Raise(adUnitId);
        } else {
            RewardedAdLoadFailed.Raise(adUnitId, ERROR_NO_FILL);
        }
    });
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& adUnitId) {
    // A video loaded while another is playing becomes ready once that one has closed.
    bool ready = _loaded && !_showing && _loadedUnit == adUnitId;
    // With a video loaded, the first check answers false and the second true. The video itself
    // stays loaded.
    if (_nextOutcome == VideoOutcome::Unavailable) {
        _nextOutcome = VideoOutcome::Watched;
        ready = false;
    }
    Record("IsRewardedAdReady", ready ? "true" : "false");
    return ready;
}

void LocalAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    // The scripted outcome is used up by this call even if the show is refused below.
    VideoOutcome outcome = _nextOutcome;
    _nextOutcome = VideoOutcome::Watched;
    Record("ShowRewardedAd", std::string(adUnitId) + " " + VideoOutcomeName(outcome));
    // A refused show is answered with a display failure on a later frame. Only the Failed outcome
    // also discards the loaded video.
    if (!_loaded || _showing || _loadedUnit != adUnitId || outcome == VideoOutcome::Failed ||
        outcome == VideoOutcome::Unavailable) {
        if (outcome == VideoOutcome::Failed) _loaded = false;  // the video is spent
        After(0, [this, adUnitId] { RewardedAdFailedToDisplay.Raise(adUnitId, ERROR_DISPLAY); });
        return;
    }
    _loaded = false;
    _showing = true;
    // Queued before the outcome is looked at, so a video closed early earns its revenue too.
    After(DISPLAY_SECONDS, [this, adUnitId] {
        RewardedAdDisplayed.Raise(adUnitId);
        AdRevenuePaid.Raise(adUnitId, AdInfo{NETWORK_NAME, REVENUE_PER_VIDEO});
    });
    // A Closed outcome stays on the timers below even when there is a screen.
    if (_screen && outcome == VideoOutcome::Watched) {
        _screen->Play([this, adUnitId] { RewardedAdReceivedReward.Raise(adUnitId, AdReward{"coins", 1}); },
                      [this, adUnitId] {
                          _showing = false;
                          RewardedAdHidden.Raise(adUnitId);
                      });
        return;
    }
    if (outcome == VideoOutcome::Watched) {
        // Shown at 20.0 s, a video reports its display at 20.1, the reward at 20.9 and the close
        // at 21.0.
        After(REWARD_SECONDS, [this, adUnitId] { RewardedAdReceivedReward.Raise(adUnitId, AdReward{"coins", 1}); });
        After(HIDE_SECONDS, [this, adUnitId] {
            // Cleared before the event, so a listener that checks for the next video is not told
            // that this one is still playing.
            _showing = false;
            RewardedAdHidden.Raise(adUnitId);
        });
    } else {
        // No reward is queued here. AdController sees the close after 0.5 s, waits for a late
        // reward and then raises RewardedDismissed(false).
        After(CLOSED_EARLY_SECONDS, [this, adUnitId] {
            _showing = false;
            RewardedAdHidden.Raise(adUnitId);
        });
    }
}

void SetNextRewardedOutcome(platform::World& world, VideoOutcome outcome) {
    LocalAdNetwork::Of(world).SetNextOutcome(outcome);
    platform::Log::Info(std::string("next rewarded video: ") + VideoOutcomeName(outcome));
}

}  // namespace services
