#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"

namespace puzzle {

// Animation data of the scene: the crowd's shared controller, a state per AudienceAction
// entered by its trigger from any state, and the player's, whose grab and put-away
// animations call the player's hooks at their ends and show and hide the gun and the notes.
class LetItRainAnimatorControllers {
public:
    static constexpr double GRAB_GUN_DURATION = 0.5;
    static constexpr double THROW_GUN_DURATION = 0.5;

    static std::shared_ptr<const platform::AnimatorController> Audience();
    static std::shared_ptr<const platform::AnimatorController> Player();
    // The glow behind the meter pulses while it shows.
    static std::shared_ptr<const platform::AnimatorController> Sunburst();
};

}  // namespace puzzle
