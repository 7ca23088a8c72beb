#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/object/world.hpp"

namespace services {

// What the attribution service is told about one paid ad.
struct AdRevenueRecord {
    std::string networkName;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

// The attribution service, local: revenue reports go to the world's recorder under
// "attribution"; calls before Start are dropped.
class LocalAttributionService final : public platform::WorldSystem {
public:
    // The service's code for our ad mediation SDK.
    static constexpr const char* MEDIATION_NETWORK = "local-mediation";

    static LocalAttributionService& Of(platform::World& world) { return world.System<LocalAttributionService>(); }

    void AddRequestResponseListener(std::function<void(int statusCode)> listener) { _listener = std::move(listener); }
    void InitSdk(const std::string& devKey, const std::string& appId);
    void SetIsDebug(bool debug) { _debug = debug; }
    void StartSdk();
    void SetCustomerUserId(const std::string& userId) { _customerUserId = userId; }
    void LogAdRevenue(const AdRevenueRecord& record, const std::map<std::string, std::string>& extra);

    bool started() const { return _started; }
    bool debug() const { return _debug; }
    const std::string& devKey() const { return _devKey; }
    const std::string& appId() const { return _appId; }
    const std::string& customerUserId() const { return _customerUserId; }

private:
    std::function<void(int)> _listener;
    std::string _devKey, _appId, _customerUserId;
    bool _debug = false;
    bool _started = false;
};

}  // namespace services
