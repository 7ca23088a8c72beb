#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"

namespace puzzle {

// The jumper avatar's poses, played on the figure inside the avatar (so they never touch the
// height the jump moves): idle, running, the three phases of a jump and the fall.
class JumperAnimatorControllers {
public:
    static std::shared_ptr<const platform::AnimatorController> Avatar();
};

}  // namespace puzzle
