/*
 * Builds the scale animation of each feedback symbol once, on first request, and hands the same
 * read-only controller to every caller; InboxController starts either one by playing the state
 * named STATE_SHOW.
 */
#include "minigames/puzzle/inbox/inbox_animator_controllers.hpp"

#include "minigames/puzzle/inbox/inbox_controller.hpp"

namespace puzzle {

using platform::AnimatorController;

std::shared_ptr<const AnimatorController> InboxAnimatorControllers::ThumbsDown() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("ThumbsDown");
        c->AddState("Hidden", 1.0, true).AddCurve("localScale", {{0, 0}});
        const double end = THUMBS_DOWN_DURATION;
        // With an end of 1.0 the keys fall at 0, 0.15, 0.3, 0.75 and 1.0; an end below 0.55 would
        // put the fourth key before the third.
        c->AddState(InboxController::STATE_SHOW, end)
            .AddCurve("localScale", {{0, 0}, {0.15, 1.2f}, {0.3, 1}, {end - 0.25, 1}, {end, 0}})
            .SetNext("Hidden");
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> InboxAnimatorControllers::ThumbsUp() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("ThumbsUp");
        c->AddState("Hidden", 1.0, true).AddCurve("localScale", {{0, 0}});
        const double end = THUMBS_UP_DURATION;
        // Leads to "Shown" rather than "Hidden", so the scale holds at 1 once the 0.6 seconds are
        // over.
        c->AddState(InboxController::STATE_SHOW, end)
            .AddCurve("localScale", {{0, 0}, {0.2, 1.25f}, {0.35, 1}, {end, 1}})
            .SetNext("Shown");
        c->AddState("Shown", 1.0, true).AddCurve("localScale", {{0, 1}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

}  // namespace puzzle
