/*
 * Splits the "sdkDetails" string of a JSON resource at semicolons and sends each non-empty piece
 * as a design event. The app version kept in PlayerPrefs marks the work as done, so a new version
 * reports again.
 */
#include "services/analytics/sdk_reporter.hpp"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/resources/resources.hpp"
#include "services/analytics/local_analytics_service.hpp"

namespace services {

using platform::PlayerPrefs;

void SdkReporter::ReportSdksToAnalytics() {
    const std::string version = platform::Edges::appLifecycle().version();
    if (PlayerPrefs::GetString(KEY_SDK_DETAILS_ENTRY, "") == version) return;
    std::optional<std::string> text = platform::Resources::LoadText(RESOURCE);
    // Returns without storing the version, so a missing resource is looked for again on the next
    // call.
    if (!text) {
        platform::Log::Warning(std::string("no ") + RESOURCE + " resource: the SDK list is not reported");
        return;
    }
    try {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        const std::string details = doc.at("sdkDetails").get<std::string>();
        LocalAnalyticsService& analytics = LocalAnalyticsService::Of(platform::World::Get());
        std::size_t start = 0;
        // With "a;;b" the pieces are "a", "" and "b", and the empty one is skipped. The last piece
        // ends at size 4, which sets start to 5 and ends the loop. After a closing semicolon start
        // equals the size, where substr still gives an empty string.
        while (start <= details.size()) {
            std::size_t end = details.find(';', start);
            if (end == std::string::npos) end = details.size();
            std::string entry = details.substr(start, end - start);
            if (!entry.empty()) analytics.DesignEvent(entry);
            start = end + 1;
        }
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("the ") + RESOURCE + " resource could not be read: " + e.what());
    }
    // Done for this version even when it failed part way: it is not tried again.
    PlayerPrefs::SetString(KEY_SDK_DETAILS_ENTRY, version);
}

}  // namespace services
