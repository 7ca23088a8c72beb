#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/flow/service_hooks.hpp"
#include "core/helpers/singleton.hpp"

namespace services {

// The remote configuration as far as the start-up needs it: whether it is ready (a local
// configuration is, at once, unless told otherwise), and the values the next fetch would
// serve, which the driver sets. Fetching and applying them is the remote-configuration
// controller's work.
class LocalRemoteConfig final : public core::PersistentSingleton<LocalRemoteConfig>, public core::RemoteConfigReadiness {
public:
    bool IsRemoteConfigReady() const override { return _ready; }
    void SetReady(bool ready) { _ready = ready; }

    void Serve(const std::string& key, const std::string& value) { _served[key] = value; }
    std::optional<std::string> Served(const std::string& key) const;
    const std::map<std::string, std::string>& served() const { return _served; }

private:
    bool _ready = true;
    std::map<std::string, std::string> _served;
};

}  // namespace services
