#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/object/world.hpp"
#include "services/review/review_page.hpp"
#include "services/review/review_settings.hpp"

namespace services {

// What a granted review request hands to the launch.
struct ReviewInfo {
    int requestNumber = 0;
};

// The store's in-app review flow, local: the request is answered on the next frame; the
// launch shows our review page, and "rate" opens the project page through the URL edge.
class LocalReviewFlow final : public platform::WorldSystem {
public:
    static LocalReviewFlow& Of(platform::World& world) { return world.System<LocalReviewFlow>(); }

    using Requested = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    void RequestReviewFlow(Requested done);
    // `done` runs when the player has answered the page.
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done);

    void SetSettings(ReviewSettings settings) { _settings = std::move(settings); }
    const ReviewSettings& settings() const { return _settings; }
    // The next request reports this error (tests).
    void FailNextRequest(std::string error) { _nextError = std::move(error); }
    bool isShowing() const { return _page.isOpen(); }

    void OnPhase(platform::FramePhase phase, platform::World& world) override;

private:
    ReviewSettings _settings;
    ReviewPage _page;
    std::optional<std::string> _nextError;
    std::vector<Requested> _pending;
    int _requests = 0;
};

}  // namespace services
