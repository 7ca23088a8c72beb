#pragma once
#include "platform/event/event.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

// A value between a minimum and a maximum, shown by a fill and a handle and set by a finger
// pressing or dragging along the track (the handle's parent box, else the fill's, else
// the slider's own).
class Slider final : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    float value() const { return _value; }
    bool wholeNumbers() const { return _wholeNumbers; }
    Direction direction() const { return _direction; }
    // Setters clamp (and round for whole numbers); a changed value raises onValueChanged.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetWholeNumbers(bool on);
    void SetDirection(Direction d);

    // Position of the value in [0, 1] from min to max.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    RectTransform* fillRect() const { return _fillRect.Get(); }
    RectTransform* handleRect() const { return _handleRect.Get(); }
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);

    // Sets the value from where a screen point lies along the track.
    void SetValueFromScreenPoint(Vec2 point);

protected:
    void OnPointerDown(const PointerEvent& e) override { SetValueFromScreenPoint(e.position); }
    void OnDrag(const PointerEvent& e) override { SetValueFromScreenPoint(e.position); }

private:
    float Constrain(float v) const;
    void Apply(float v, bool notify);
    void UpdateVisuals();
    RectTransform& Track() const;

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace platform
