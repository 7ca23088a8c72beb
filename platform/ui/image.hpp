#pragma once
#include <string>

#include "platform/ui/graphic.hpp"

namespace platform {

// A coloured box, optionally showing a named sprite, optionally filled only in part.
class Image final : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum Origin { ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1, ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1 };
    enum RadialOrigin { RADIAL_BOTTOM = 0, RADIAL_RIGHT = 1, RADIAL_TOP = 2, RADIAL_LEFT = 3 };

    Image() : Graphic(true) {}

    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }

    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool on) { _fillClockwise = on; }

    // The part of the rect that shows for a horizontal or vertical fill (local frame); the
    // whole rect for other methods.
    Rect FilledRect() const;
    // A radial fill as a sector: start angle in degrees counter-clockwise from +x, and the
    // signed sweep (negative is clockwise).
    struct Sector {
        float startDegrees;
        float sweepDegrees;
    };
    Sector RadialSector() const;

private:
    std::string _sprite;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace platform
