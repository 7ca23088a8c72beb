#pragma once

namespace platform {

// Easing curves for tweens. Out-quad is the default of every new tween.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Eased progress for t in [0, 1] (clamped): exactly 0 at 0 and 1 at 1. Back and elastic
// curves leave [0, 1] in between.
float Evaluate(Ease ease, float t);

// The curve's name as written above ("OutQuad"), for logs and tests.
const char* EaseName(Ease ease);

}  // namespace platform
