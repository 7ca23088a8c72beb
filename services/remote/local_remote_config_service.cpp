/*
 * Imitates an asynchronous remote-configuration library with a queue of callbacks counted down in
 * the Late phase. Values pass through two steps: FetchAsync copies the server's values into
 * _fetched, and ActivateAsync makes them visible to GetValue by copying them into _active. Until
 * then GetValue answers from the defaults or an earlier activation. Analytics events and user
 * properties go straight to the ServiceRecorder, without the queue.
 */
#include "services/remote/local_remote_config_service.hpp"

#include "services/analytics/service_recorder.hpp"
#include "services/local_services.hpp"

namespace services {

void LocalRemoteConfigService::After(int frames, std::function<void()> fire) {
    _pending.push_back(Pending{frames, std::move(fire)});
}

void LocalRemoteConfigService::OnPhase(platform::FramePhase phase, platform::World&) {
    if (phase != platform::FramePhase::Late || _pending.empty()) return;
    std::vector<std::function<void()>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // A fetch queued before this frame's Late phase counts 3, 2, 1, 0 and fires two frames
        // later; one queued by a callback below starts counting in the next frame.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->fire));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Fired outside the loop, in the order queued, because callbacks queue more work: the
    // controller's fetch callback calls ActivateAsync, which appends to _pending.
    for (auto& fire : due) fire();
}

void LocalRemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The status is read when the callback fires, so a SetDependencyStatus made in between still
    // counts.
    After(CHECK_FRAMES, [this, done = std::move(done)] { done(_dependencies); });
}

void LocalRemoteConfigService::SetDefaults(const std::map<std::string, std::int64_t>& defaults) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults[key] = std::to_string(value);
}

void LocalRemoteConfigService::FetchAsync(double cacheExpirationSeconds, std::function<void()> done) {
    _fetchExpirations.push_back(cacheExpirationSeconds);
    After(FETCH_FRAMES, [this, cacheExpirationSeconds, done = std::move(done)] {
        platform::World& world = platform::World::Get();
        const double now = world.time().unscaledTime;
        // Freshness is judged when the fetch fires, by this call's own expiration. After a success
        // at 100 s, a fetch at 160 s is served from the cache with an expiration of 3600 but goes
        // to the server with 10. The cached path leaves the server's next fetch status unused.
        if (_lastSuccessAt && now - *_lastSuccessAt < cacheExpirationSeconds) {
            _lastFetchStatus = FetchStatus::Success;  // the cached values are still fresh
        } else {
            RemoteConfigServer& server = LocalServices::Of(world).backend().remote;
            _lastFetchStatus = server.TakeNextFetchStatus();
            // Any other status keeps the earlier values and their time, so a failure does not
            // renew the cache.
            if (_lastFetchStatus == FetchStatus::Success) {
                _fetched = server.values();
                _lastSuccessAt = now;
            }
        }
        if (done) done();
    });
}

void LocalRemoteConfigService::ActivateAsync(std::function<void()> done) {
    After(ACTIVATE_FRAMES, [this, done = std::move(done)] {
        // Replaces the whole set: a key gone from the last fetch falls back to its default.
        _active = _fetched;
        if (done) done();
    });
}

RemoteValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    if (auto it = _active.find(key); it != _active.end()) return RemoteValue{it->second, RemoteValue::Source::Remote};
    if (auto it = _defaults.find(key); it != _defaults.end())
        return RemoteValue{it->second, RemoteValue::Source::Default};
    // An unknown key gives an empty text, marked Static so that callers can tell it from a served
    // one.
    return RemoteValue{"", RemoteValue::Source::Static};
}

void LocalRemoteConfigService::LogEvent(const std::string& name, nlohmann::ordered_json parameters) {
    if (!_collectionEnabled || !platform::World::Exists()) return;
    ServiceRecorder::Of(platform::World::Get()).Record(ServiceRecorder::APP_ANALYTICS, name, std::move(parameters));
}

void LocalRemoteConfigService::SetUserProperty(const std::string& name, const std::string& value) {
    // Kept even when there is no world to record in; unlike LogEvent, this does not depend on
    // _collectionEnabled.
    _userProperties[name] = value;
    if (!platform::World::Exists()) return;
    ServiceRecorder::Of(platform::World::Get())
        .Record(ServiceRecorder::APP_ANALYTICS, "user_property", {{"name", name}, {"value", value}});
}

}  // namespace services
