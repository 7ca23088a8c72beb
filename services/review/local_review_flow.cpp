/*
 * Queues review requests, answers them in the Late phase with a running number or a planned error,
 * and turns the page's answer into an opened address.
 */
#include "services/review/local_review_flow.hpp"

#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"

namespace services {

void LocalReviewFlow::RequestReviewFlow(Requested done) { _pending.push_back(std::move(done)); }

void LocalReviewFlow::OnPhase(platform::FramePhase phase, platform::World&) {
    if (phase != platform::FramePhase::Late || _pending.empty()) return;
    std::vector<Requested> due;
    // Emptying the queue first lets a callback request again: its entry waits for the next Late
    // phase and does not grow the vector being walked.
    due.swap(_pending);
    for (Requested& done : due) {
        if (_nextError) {
            std::string error = std::move(*_nextError);
            _nextError.reset();
            done(std::nullopt, error);
        } else {
            done(ReviewInfo{++_requests}, {});
        }
    }
}

void LocalReviewFlow::LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) {
    const std::string url = _settings.projectPageUrl;
    const bool shown = _page.Show(platform::World::Get(), [url, done](bool rate) {
        if (rate) {
            if (platform::IsOpenableUrl(url)) platform::Edges::urlOpener().Open(url);
            else platform::Log::Warning("review: the project page \"" + url + "\" is not an http or https address");
        }
        if (done) done();
    });
    // A refused page drops its callback, so a caller waiting for done is released here.
    if (!shown && done) done();
}

}  // namespace services
