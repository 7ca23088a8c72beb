#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object/world.hpp"
#include "services/remote/remote_config_server.hpp"
#include "services/remote/remote_value.hpp"

namespace services {

// The library's dependency check; the game needs Available.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// The remote-configuration and app-analytics library, local. Fetches are served by the
// world's RemoteConfigServer a few frames after they are asked for; values fetched within
// the cache expiration of an earlier successful fetch come from that fetch instead. The
// app-analytics half records what it is sent under "app-analytics".
class LocalRemoteConfigService final : public platform::WorldSystem {
public:
    static constexpr int CHECK_FRAMES = 1;
    static constexpr int FETCH_FRAMES = 3;
    static constexpr int ACTIVATE_FRAMES = 1;

    static LocalRemoteConfigService& Of(platform::World& world) { return world.System<LocalRemoteConfigService>(); }

    // The answer the dependency check gives (tests).
    void SetDependencyStatus(DependencyStatus status) { _dependencies = status; }
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

    void SetDefaults(const std::map<std::string, std::int64_t>& defaults);
    void FetchAsync(double cacheExpirationSeconds, std::function<void()> done);
    FetchStatus LastFetchStatus() const { return _lastFetchStatus; }
    void ActivateAsync(std::function<void()> done);
    RemoteValue GetValue(const std::string& key) const;

    // App analytics.
    void LogEvent(const std::string& name, nlohmann::ordered_json parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetSessionTimeoutDuration(double seconds) { _sessionTimeout = seconds; }
    void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }

    // What a test may look at.
    const std::vector<double>& fetchExpirations() const { return _fetchExpirations; }
    const std::map<std::string, std::string>& userProperties() const { return _userProperties; }
    double sessionTimeout() const { return _sessionTimeout; }
    bool collectionEnabled() const { return _collectionEnabled; }

    void OnPhase(platform::FramePhase phase, platform::World& world) override;

private:
    struct Pending {
        int framesLeft;
        std::function<void()> fire;
    };
    void After(int frames, std::function<void()> fire);

    DependencyStatus _dependencies = DependencyStatus::Available;
    std::map<std::string, std::string> _defaults, _fetched, _active;
    std::optional<double> _lastSuccessAt;  // unscaled seconds of the world
    FetchStatus _lastFetchStatus = FetchStatus::Pending;
    std::vector<double> _fetchExpirations;
    std::map<std::string, std::string> _userProperties;
    double _sessionTimeout = 0;
    bool _collectionEnabled = false;
    std::vector<Pending> _pending;
};

}  // namespace services
