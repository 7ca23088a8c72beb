#pragma once
#include "platform/object/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

// Root of a screen-space overlay UI tree. Its box covers the screen: its size in canvas units
// is the screen size divided by the scale factor, and its world frame is screen pixels, so
// every element's world position is its place on screen. Canvases draw in ascending sort
// order (equal orders in creation order), later ones on top.
//
// Only a canvas with no canvas above it is a root; a nested canvas is a plain element.
class Canvas final : public Component {
public:
    Vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 r) { _referenceResolution = r; }
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float s);
    // Matches the reference resolution to the screen: 0 fits the width, 1 the height.
    void ScaleToScreen(float matchWidthOrHeight = 0);
    int sortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    bool isRootCanvas() const;
    // The screen in pixels and in canvas units.
    Vec2 pixelSize() const;
    Vec2 size() const { return pixelSize() / _scaleFactor; }

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    // Puts the canvas box over the screen again (after a change of scale or of its parent).
    void FitToScreen();

protected:
    void Awake() override;
    void OnEnable() override { FitToScreen(); }

private:
    Vec2 _referenceResolution{1080, 1920};
    float _scaleFactor = 1;
    int _sortOrder = 0;
};

}  // namespace platform
