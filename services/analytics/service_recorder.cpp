/*
 * Each recorded event goes into two lists in memory and, while a folder is set, as a JSON line to
 * an EventFileWriter. The writer's failures and counts are collected on the main thread, in the
 * Late phase, in Flush and when the folder changes, and end up as log warnings.
 */
#include "services/analytics/service_recorder.hpp"

#include "platform/clock/wall_clock.hpp"
#include "platform/log/log.hpp"

namespace services {

std::string ServiceRecorder::FileName(const std::string& service) { return service + ".events.jsonl"; }

void ServiceRecorder::SetFolder(std::optional<std::filesystem::path> folder) {
    // Lines already posted carry the old folder's path, so they are finished and their failures
    // reported before the change.
    if (_writer) _writer->Drain();
    ReportWriteTrouble();
    _folder = std::move(folder);
    // The writer stays when the folder is cleared, which is why Record tests the folder as well.
    if (_folder && !_writer) _writer = std::make_unique<EventFileWriter>();
}

void ServiceRecorder::Record(const std::string& service, const std::string& name, nlohmann::ordered_json params) {
    ServiceEvent event{service, name, std::move(params)};
    if (_folder && _writer) {
        nlohmann::ordered_json line;
        line["time"] = platform::WallClock::Now().ToText();
        line["name"] = event.name;
        line["params"] = event.params;
        // Invalid UTF-8 is replaced, since a strict dump would throw out of Record.
        _writer->Post(*_folder / FileName(service),
                      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    }
    // Copied here first, because the next line moves the event away.
    _all.push_back(event);
    _kept.push_back(std::move(event));
    // Event 20001 pushes out the oldest one not yet taken; _all still holds it.
    if (_kept.size() > MAX_KEPT) _kept.pop_front();
}

std::vector<ServiceEvent> ServiceRecorder::Take() {
    std::vector<ServiceEvent> out(std::make_move_iterator(_kept.begin()), std::make_move_iterator(_kept.end()));
    _kept.clear();
    return out;
}

void ServiceRecorder::Flush() {
    if (_writer) _writer->Drain();
    ReportWriteTrouble();
}

void ServiceRecorder::OnPhase(platform::FramePhase phase, platform::World&) {
    if (phase == platform::FramePhase::Late && _writer) ReportWriteTrouble();
}

void ServiceRecorder::ReportWriteTrouble() {
    if (!_writer) return;
    std::vector<EventFileWriter::Failure> failures = _writer->TakeFailures();
    const std::size_t overflow = _writer->TakeOverflowCount();
    if (overflow > 0)
        platform::Log::Warning("analytics recorder: " + std::to_string(overflow) +
                               " events dropped, the writer was too far behind");
    const std::size_t written = _writer->TakeWrittenCount();
    if (failures.empty()) {
        // A run of failures ends only when a pass has writes and no failures. A pass with neither
        // leaves the flag as it was, so a quiet frame does not cause a second warning.
        if (written > 0) _failing = false;
        return;
    }
    // One line per run of failures, not one per event: a full disk would flood the log.
    if (!_failing)
        platform::Log::Warning("analytics recorder: could not write an event to " + failures.front().file.string() +
                               " (" + failures.front().reason + "); it is dropped" +
                               (failures.size() > 1 ? ", and " + std::to_string(failures.size() - 1) + " more" : ""));
    _failing = true;
}

}  // namespace services
