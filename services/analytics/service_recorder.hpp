#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/world.hpp"
#include "services/analytics/event_file_writer.hpp"
#include "services/analytics/service_event.hpp"

namespace services {

// Where the local analytics services put what they receive: a list the driver and tests
// read, and, when a folder is set, one JSON-lines file per service in it, written off the
// main thread (fire and forget: a failed or overflowing write drops its event with one log
// line). One per world.
class ServiceRecorder final : public platform::WorldSystem {
public:
    static constexpr const char* ANALYTICS = "analytics";
    static constexpr const char* APP_ANALYTICS = "app-analytics";
    static constexpr const char* ATTRIBUTION = "attribution";
    // Events kept for the driver between two reads; older ones give way.
    static constexpr std::size_t MAX_KEPT = 20000;

    static ServiceRecorder& Of(platform::World& world) { return world.System<ServiceRecorder>(); }
    // "analytics" -> "analytics.events.jsonl".
    static std::string FileName(const std::string& service);

    // From now on each service's events are appended to its file in `folder`; none: kept in
    // memory only.
    void SetFolder(std::optional<std::filesystem::path> folder);
    const std::optional<std::filesystem::path>& folder() const { return _folder; }

    void Record(const std::string& service, const std::string& name,
                nlohmann::ordered_json params = nlohmann::ordered_json::object());

    // Recorded since the last call, oldest first.
    std::vector<ServiceEvent> Take();
    const std::deque<ServiceEvent>& kept() const { return _kept; }
    // Everything recorded in this world, whether taken or not (tests).
    const std::vector<ServiceEvent>& all() const { return _all; }
    // Waits until the files hold every event recorded so far, and reports failed writes.
    void Flush();

    void OnPhase(platform::FramePhase phase, platform::World& world) override;

private:
    void ReportWriteTrouble();

    std::optional<std::filesystem::path> _folder;
    std::unique_ptr<EventFileWriter> _writer;
    std::deque<ServiceEvent> _kept;
    std::vector<ServiceEvent> _all;
    bool _failing = false;
};

}  // namespace services
