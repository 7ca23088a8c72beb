/*
 * Turns the fill settings into a shape: part of the rect for straight fills, a start angle and
 * sweep for radial ones.
 */
#include "platform/ui/image.hpp"

#include <string>

#include "platform/log/log.hpp"

namespace platform {

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin > 3) {
        Log::Warning("Image '" + gameObject().name() + "': fill origin " + std::to_string(origin) +
                     " is not one of 0 to 3");
        return;
    }
    _fillOrigin = origin;
}

Rect Image::FilledRect() const {
    Rect r = rectTransform().rect();
    if (_fillMethod == FillMethod::Horizontal) {
        // A centred rect 200 wide at fill 0.25 shows 50 units: x from -100 to -50, or from 50 to
        // 100 with the right origin.
        float w = r.width * _fillAmount;
        return {_fillOrigin == ORIGIN_RIGHT ? r.xMax() - w : r.x, r.y, w, r.height};
    }
    if (_fillMethod == FillMethod::Vertical) {
        float h = r.height * _fillAmount;
        return {r.x, _fillOrigin == ORIGIN_TOP ? r.yMax() - h : r.y, r.width, h};
    }
    return r;
}

Image::Sector Image::RadialSector() const {
    // Indexed by RadialOrigin: bottom, right, top, left.
    static constexpr float START[4] = {-90, 0, 90, 180};
    float sweep = 360.0f * (_fillMethod == FillMethod::Radial360 ? _fillAmount : 1.0f);
    return {START[_fillOrigin & 3], _fillClockwise ? -sweep : sweep};
}

}  // namespace platform
