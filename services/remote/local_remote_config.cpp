/*
 * Looks up a value set through Serve; nullopt tells an unserved key from an empty text.
 */
#include "services/remote/local_remote_config.hpp"

namespace services {

std::optional<std::string> LocalRemoteConfig::Served(const std::string& key) const {
    auto it = _served.find(key);
    if (it == _served.end()) return std::nullopt;
    return it->second;
}

}  // namespace services
