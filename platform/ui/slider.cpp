/*
 * Keeps a number within two limits and mirrors it in the anchors of a fill and a handle. Value and
 * limit setters end in Apply, which constrains, stores, redraws and then raises the event. A
 * finger's point is first turned into a fraction of the track and then takes the same path.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Constrain(float v) const {
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    // NaN and both infinities become the lower limit, so even plus infinity does not land on the
    // upper one.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Apply(float v, bool notify) {
    float next = Constrain(v);
    bool changed = next != _value;
    _value = next;
    // Redrawn even when the value is unchanged, because a limit may have moved: 5 in 0..10 sits at
    // 0.5, and at 0.25 once the maximum is 20, with no event.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(_value);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::SetMinValue(float v) {
    _minValue = _wholeNumbers ? std::round(v) : v;
    Apply(_value, true);
}

void Slider::SetMaxValue(float v) {
    _maxValue = _wholeNumbers ? std::round(v) : v;
    // Applying the old value again pulls it inside the new limit: 7 with a new maximum of 4
    // becomes 4 and raises the event.
    Apply(_value, true);
}

void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Apply(_value, true);
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below. Swapped limits work: 7.5 from 10 to 0 gives -2.5 /
    // -10 = 0.25.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(_minValue + (_maxValue - _minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFillRect(RectTransform* r) {
    _fillRect = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
}

RectTransform& Slider::Track() const {
    if (RectTransform* h = _handleRect.Get())
        if (RectTransform* p = h->parentRect()) return *p;
    if (RectTransform* f = _fillRect.Get())
        if (RectTransform* p = f->parentRect()) return *p;
    return rectTransform();
}

void Slider::SetValueFromScreenPoint(Vec2 point) {
    RectTransform& track = Track();
    Rect r = track.rect();
    Vec3 local = track.transform().InverseTransformPoint({point.x, point.y, track.transform().position().z});
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    float extent = vertical ? r.height : r.width;
    // Written as a negated test so that a NaN extent also returns before the division.
    if (!(std::abs(extent) > 1e-6f)) return;
    float t = vertical ? (local.y - r.y) / r.height : (local.x - r.x) / r.width;
    // Until here t runs from the left or bottom edge. For RightToLeft, a finger a quarter of the
    // way from the left gives 0.75.
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    int axis = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom ? 1 : 0;
    if (RectTransform* fill = _fillRect.Get()) {
        Vec2 lo(0, 0), hi(1, 1);
        // At t = 0.25 a RightToLeft fill spans 0.75 to 1 and a LeftToRight one 0 to 0.25; the
        // other axis stays fully stretched.
        if (reversed) lo[axis] = 1 - t;
        else hi[axis] = t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vec2 lo(0, 0), hi(1, 1);
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

}  // namespace platform
