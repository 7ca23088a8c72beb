/*
 * Turns UI properties into tweens by pairing a getter and a setter with an end value. Apart from
 * PunchScale, the public functions go through Track, which binds the pair to a component and
 * passes it to the generic To; the single-axis moves reach it by way of AnchorAxis. PunchScale
 * instead runs a plain number from 0 to 1 and works out the scale from it at each step.
 */
#include "platform/ui/ui_tweens.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

namespace platform {
namespace {

// The value type T comes from what the getter returns, and `end` is converted to it.
template <class C, class Get, class SetFn>
Tween Track(C& component, Get get, SetFn set, std::invoke_result_t<Get, C&> end, float duration) {
    using T = std::invoke_result_t<Get, C&>;
    Ref<C> ref = &component;
    return To(
        component.gameObject(),
        [ref, get]() -> T {
            // Looked up again at each step, because the component can go while its game object,
            // the tween's target, lives on. The getter then gives a default T and the setter
            // writes nothing.
            C* c = ref.Get();
            return c ? get(*c) : T{};
        },
        [ref, set](T v) {
            if (C* c = ref.Get()) set(*c, v);
        },
        end, duration);
}

Tween AnchorAxis(RectTransform& rt, int axis, float end, float duration) {
    return Track(
        rt, [axis](RectTransform& r) { return r.anchoredPosition()[axis]; },
        [axis](RectTransform& r, float v) {
            // Rereads the whole position before each write, so a tween on the other axis keeps its
            // progress.
            Vec2 p = r.anchoredPosition();
            p[axis] = v;
            r.SetAnchoredPosition(p);
        },
        end, duration);
}

}  // namespace

Tween AnchorMove(RectTransform& rt, Vec2 end, float duration) {
    return Track(
        rt, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); }, end, duration);
}
Tween AnchorMoveX(RectTransform& rt, float end, float duration) { return AnchorAxis(rt, 0, end, duration); }
Tween AnchorMoveY(RectTransform& rt, float end, float duration) { return AnchorAxis(rt, 1, end, duration); }

Tween SizeTo(RectTransform& rt, Vec2 end, float duration) {
    return Track(
        rt, [](RectTransform& r) { return r.sizeDelta(); }, [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); }, end,
        duration);
}

Tween ColorTo(Graphic& g, Color end, float duration) {
    return Track(
        g, [](Graphic& x) { return x.color(); }, [](Graphic& x, Color c) { x.SetColor(c); }, end, duration);
}

Tween Fade(Graphic& g, float alpha, float duration) {
    return Track(
        g, [](Graphic& x) { return x.alpha(); }, [](Graphic& x, float a) { x.SetAlpha(a); }, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Track(
        group, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float a) { x.SetAlpha(a); }, alpha,
        duration);
}

Tween FillTo(Image& image, float end, float duration) {
    return Track(
        image, [](Image& x) { return x.fillAmount(); }, [](Image& x, float f) { x.SetFillAmount(f); }, end, duration);
}

Tween SliderTo(Slider& slider, float end, float duration) {
    return Track(
        slider, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); }, end, duration);
}

Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    // The start is read on the first step, like every other tween's.
    auto start = std::make_shared<std::optional<Vec3>>();
    // At least one swing, and an exponent of at least 1 below, so the wave has faded to zero when
    // k reaches 1.
    const float turns = static_cast<float>(std::max(vibrato, 1));
    const float damping = std::max(elasticity, 0.0f);
    return Number(t.gameObject(), 0.0f, 1.0f, duration,
                  [p, start, punch, turns, damping](float k) {
                      // The start sits behind a shared pointer, so copies of this callback use the
                      // same value.
                      if (!*start) *start = p->localScale();
                      // With vibrato 10 and elasticity 1, k = 0.05 gives sin(pi / 2) = 1 times
                      // 0.95 squared, so the scale is the start plus 0.9025 of the punch. The next
                      // swing goes the other way.
                      float wave = std::sin(k * turns * 3.14159265f) * std::pow(1.0f - k, 1.0f + damping);
                      // The last step writes the stored start itself, free of rounding; beyond 1
                      // the power would have a negative base.
                      p->SetLocalScale(k >= 1 ? **start : **start + punch * wave);
                  })
        .SetEase(Ease::Linear);
}

}  // namespace platform
