/*
 * Loads served values from a JSON file, taking either all of its entries or none. Numbers are kept
 * as their JSON text, so 25 becomes "25", matching values set through Serve.
 */
#include "services/remote/remote_config_server.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace services {

bool RemoteConfigServer::LoadFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read \"" + path.string() + "\"";
        return false;
    }
    // With exceptions off, malformed JSON comes back as a discarded value, which the next test
    // turns into an error.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "\"" + path.string() + "\" is not a JSON object of remote keys and values";
        return false;
    }
    // Collected apart from _values, so an unsuitable entry late in the file leaves the served
    // values as they were.
    std::map<std::string, std::string> read;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) read[key] = value.get<std::string>();
        else if (value.is_number()) read[key] = value.dump();
        else {
            error = "\"" + path.string() + "\": the value of \"" + key + "\" is neither a number nor a text";
            return false;
        }
    }
    // Merges: keys in the file replace their old values, and other keys stay served.
    for (auto& [key, value] : read) _values[key] = std::move(value);
    return true;
}

}  // namespace services
