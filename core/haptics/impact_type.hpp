#pragma once

namespace core {

// The game's own kinds of haptic feedback.
enum class ImpactType { Heavy = 0, Medium = 1, Light = 2, Success = 3, Failure = 4, Warning = 5, Soft = 6, Selection = 7, None = 8 };

}  // namespace core
