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

// Progress reports to the analytics service; fire and forget.
class AnalyticsHooks {
public:
    virtual ~AnalyticsHooks() = default;
    virtual bool HasAnalyticsInitialized() const = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& name, std::optional<int> score) = 0;
};

// Level events to the app-analytics service, which decides itself whether it has started.
class AppAnalyticsHooks {
public:
    virtual ~AppAnalyticsHooks() = default;
    virtual void OnLevelStartedEvent(const std::string& levelName) = 0;
    virtual void OnLevelCompletedEvent(const std::string& levelName) = 0;
};

// "Day_" and the day number, zero-filled to four digits (more digits are kept).
std::string DayProgressionName(int day);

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
