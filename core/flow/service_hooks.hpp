#pragma once
#include <optional>
#include <string>

#include "platform/object/world.hpp"

// The few questions and calls the flow makes of the services layer. Services implement them
// on their components; the flow finds them in the world, so core never includes services.
namespace core {

// Whether the analytics service's own remote configuration has arrived.
class RemoteConfigReadiness {
public:
    virtual ~RemoteConfigReadiness() = default;
    virtual bool IsRemoteConfigReady() const = 0;
};

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

// Progress reports; fire and forget.
class AnalyticsHooks {
public:
    virtual ~AnalyticsHooks() = default;
    virtual bool HasAnalyticsInitialized() const = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& name, std::optional<int> score) = 0;
    // App-analytics level events (sent whether or not the analytics service has started).
    virtual void LevelStarted(const std::string& levelName) = 0;
    virtual void LevelCompleted(const std::string& levelName) = 0;
};

// The rewarded-video controller as the flow and the main UI see it.
class RewardedVideoHooks {
public:
    virtual ~RewardedVideoHooks() = default;
    virtual void Init(float rewardedMeterInterval) = 0;
    virtual float RewardedMeterInterval() const = 0;
};

// The store's in-app review flow.
class ReviewHooks {
public:
    virtual ~ReviewHooks() = default;
    virtual void RequestReview() = 0;
};

// The component of the current world that implements I, or null.
template <class I>
I* FindService() {
    return platform::World::Exists() ? platform::World::Get().FindObjectOfType<I>(true) : nullptr;
}

}  // namespace core
