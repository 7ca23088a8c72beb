#pragma once
#include "platform/tween/tweens.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"

namespace platform {

// UI shorthands over the generic tweens. Each one's target is the element's game object, so
// KillTweensOf(object) stops them and they die with it; one whose component is removed alone
// just stops writing.

// Anchored position, also one axis at a time so that others can tween the other.
Tween AnchorMove(RectTransform& rt, Vec2 end, float duration);
Tween AnchorMoveX(RectTransform& rt, float end, float duration);
Tween AnchorMoveY(RectTransform& rt, float end, float duration);
// Size delta (a row collapsing to height 0 in a layout group).
Tween SizeTo(RectTransform& rt, Vec2 end, float duration);

// Image or text colour, and its alpha alone.
Tween ColorTo(Graphic& g, Color end, float duration);
Tween Fade(Graphic& g, float alpha, float duration);
// Group alpha.
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween FillTo(Image& image, float end, float duration);
// Slider value; every step goes through SetValue, so onValueChanged hears it.
Tween SliderTo(Slider& slider, float end, float duration);

// Shakes the local scale about its value at the start by up to `punch`, `vibrato` times,
// dying away (more with a lower elasticity), and ends exactly where it began.
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace platform
