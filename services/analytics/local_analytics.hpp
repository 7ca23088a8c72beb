#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/flow/service_hooks.hpp"
#include "core/helpers/singleton.hpp"

namespace services {

// Stands in for the analytics services until they are built: it starts at once and keeps
// every report, so the driver and tests can see what would have been sent.
class LocalAnalytics final : public core::PersistentSingleton<LocalAnalytics>, public core::AnalyticsHooks {
public:
    struct Report {
        std::string kind;  // "progression", "level_start", "level_end"
        std::string name;
        int status = 0;    // progression status
        std::optional<int> score;
    };

    bool HasAnalyticsInitialized() const override { return _initialised; }
    void SetInitialised(bool initialised) { _initialised = initialised; }
    void ProgressionEvent(core::ProgressionStatus status, const std::string& name, std::optional<int> score) override;
    void LevelStarted(const std::string& levelName) override;
    void LevelCompleted(const std::string& levelName) override;

    const std::vector<Report>& reports() const { return _reports; }
    void ClearReports() { _reports.clear(); }

protected:
    void SingletonAwake() override { _initialised = true; }

private:
    bool _initialised = false;
    std::vector<Report> _reports;
};

}  // namespace services
