#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace services {

// How a fetch ends.
enum class FetchStatus { Success, Failure, Pending };

// The remote configuration's server side, kept by the driver across relaunches: the values
// it serves (as the texts it would send) and how the next fetch ends.
class RemoteConfigServer {
public:
    void Serve(const std::string& key, std::string value) { _values[key] = std::move(value); }
    const std::map<std::string, std::string>& values() const { return _values; }

    // Reads a JSON object of keys to numbers or texts; false with `error` set when the file
    // cannot be read or is not such an object (nothing is served from it then).
    bool LoadFile(const std::filesystem::path& path, std::string& error);

    // The next fetch ends so; later fetches succeed again.
    void SetNextFetchStatus(FetchStatus status) { _nextStatus = status; }
    FetchStatus TakeNextFetchStatus() {
        FetchStatus s = _nextStatus;
        _nextStatus = FetchStatus::Success;
        return s;
    }
    FetchStatus nextFetchStatus() const { return _nextStatus; }

private:
    std::map<std::string, std::string> _values;
    FetchStatus _nextStatus = FetchStatus::Success;
};

}  // namespace services
