#pragma once
#include "core/flow/service_hooks.hpp"
#include "core/helpers/singleton.hpp"
#include "platform/routine/routine.hpp"
#include "services/review/local_review_flow.hpp"

namespace services {

// Asks the store's review flow for its prompt when the app controller says it is time; an
// error ends the attempt silently (the counter has been reset, the next comes after ten
// more tasks). The game does not wait for it.
class ReviewPrompt final : public core::PersistentSingleton<ReviewPrompt>, public core::ReviewHooks {
public:
    void RequestReview() override;
    bool running() const { return IsRunning(_routine); }

private:
    platform::Routine ReviewRoutine();

    platform::RoutineId _routine;
    bool _answered = false;
    bool _granted = false;
    bool _ended = false;
    ReviewInfo _info;
};

}  // namespace services
