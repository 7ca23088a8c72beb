#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace services {

// One call that reached a local analytics, app-analytics or attribution service.
struct ServiceEvent {
    std::string service;  // "analytics", "app-analytics", "attribution"
    std::string name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
};

}  // namespace services
