#include "services/review/review_prompt.hpp"

#include "services/review/local_review_flow.hpp"

namespace services {

void ReviewPrompt::RequestReview() {
    if (IsRunning(_routine)) return;  // one prompt at a time
    _routine = StartRoutine(ReviewRoutine());
}

platform::Routine ReviewPrompt::ReviewRoutine() {
    LocalReviewFlow& flow = LocalReviewFlow::Of(gameObject().world());
    _answered = _granted = _ended = false;
    // The flow answers on later frames: it must find out if this prompt has gone meanwhile.
    platform::Ref<ReviewPrompt> self = this;
    flow.RequestReviewFlow([self](std::optional<ReviewInfo> granted, const std::string&) {
        ReviewPrompt* me = self.Get();
        if (!me) return;
        me->_answered = true;
        me->_granted = granted.has_value();
        if (granted) me->_info = *granted;
    });
    co_await platform::Wait::Until([this] { return _answered; });
    if (!_granted) co_return;
    flow.LaunchReviewFlow(_info, [self] {
        if (ReviewPrompt* me = self.Get()) me->_ended = true;
    });
    co_await platform::Wait::Until([this] { return _ended; });
}

}  // namespace services
