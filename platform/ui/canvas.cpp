/*
 * Keeps the root canvas's box over the screen: a new scale factor, set directly or worked out from
 * the reference resolution, ends in FitToScreen, which leaves nested canvases alone.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input/touch.hpp"
#include "platform/log/log.hpp"

namespace platform {

void Canvas::Awake() { FitToScreen(); }

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Vec2 Canvas::pixelSize() const { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

void Canvas::SetScaleFactor(float s) {
    // Negated so that NaN is refused too; FitToScreen divides by this factor, so zero must not get
    // in.
    if (!(s > 0) || !std::isfinite(s)) {
        Log::Warning("Canvas '" + gameObject().name() + "': scale factor must be positive, got " + std::to_string(s));
        return;
    }
    _scaleFactor = s;
    FitToScreen();
}

void Canvas::ScaleToScreen(float match) {
    if (!(_referenceResolution.x > 0 && _referenceResolution.y > 0)) {
        Log::Warning("Canvas '" + gameObject().name() + "': reference resolution must be positive");
        return;
    }
    Vec2 px = pixelSize();
    float m = std::clamp(match, 0.0f, 1.0f);
    // Blend in log space so that halfway between a 2x and a 0.5x ratio is 1x.
    float logW = std::log2(px.x / _referenceResolution.x);
    float logH = std::log2(px.y / _referenceResolution.y);
    SetScaleFactor(std::exp2(logW + (logH - logW) * m));
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    Vec2 px = pixelSize();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    // At scale 2 a 1080 by 1920 screen gives a 540 by 960 box, which the local scale below brings
    // back to full pixels.
    rt.SetSizeDelta(px / _scaleFactor);
    Transform& t = transform();
    // Must follow the box setters, since they put the old anchored position back.
    t.SetPosition({px.x * 0.5f, px.y * 0.5f, 0});
    t.SetRotation(Quat(1, 0, 0, 0));
    t.SetLocalScale({_scaleFactor, _scaleFactor, 1});
}

}  // namespace platform
