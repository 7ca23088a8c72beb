#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"

namespace puzzle {

// Animation data of the inbox's feedback symbols: each rests unseen at scale 0 and pops up
// when its "Show" state is played; the thumbs-down shrinks away again, the thumbs-up stays.
class InboxAnimatorControllers {
public:
    static constexpr double THUMBS_DOWN_DURATION = 1.0;
    static constexpr double THUMBS_UP_DURATION = 0.6;

    static std::shared_ptr<const platform::AnimatorController> ThumbsDown();
    static std::shared_ptr<const platform::AnimatorController> ThumbsUp();
};

}  // namespace puzzle
