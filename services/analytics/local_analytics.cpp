/*
 * Appends progression and level calls to one list in call order, whether or not the service is
 * marked initialised; level reports carry status 0 and no score.
 */
#include "services/analytics/local_analytics.hpp"

namespace services {

void LocalAnalytics::ProgressionEvent(core::ProgressionStatus status, const std::string& name, std::optional<int> score) {
    _reports.push_back(Report{"progression", name, static_cast<int>(status), score});
}

void LocalAnalytics::LevelStarted(const std::string& levelName) { _reports.push_back(Report{"level_start", levelName, 0, {}}); }

void LocalAnalytics::LevelCompleted(const std::string& levelName) { _reports.push_back(Report{"level_end", levelName, 0, {}}); }

}  // namespace services
