#pragma once
#include "platform/object/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

class Canvas;

// Anything drawn in a UI tree: it has a colour and may catch touches.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    // The root canvas above, or null for a graphic outside any UI tree.
    Canvas* canvas() const;
    // Its own alpha times the group alphas above it: 0 means nothing shows.
    float EffectiveAlpha() const;

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}
    // Every graphic has a box; subclasses that override this call it first.
    void Awake() override { RectTransform::Of(gameObject()); }

private:
    Color _color = Color::White();
    bool _raycastTarget;
};

}  // namespace platform
