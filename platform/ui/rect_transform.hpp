#pragma once
#include <array>

#include "platform/object/game_object.hpp"
#include "platform/ui/rect.hpp"

namespace platform {

// The box of a UI element inside its parent's box. The element's Transform stays the one
// source of its position (so world moves, reparenting and tweens on it just work); the
// anchored position is read from and written to it. Sibling order is draw order.
//
// Units are canvas units; under an overlay canvas the world frame is screen pixels with the
// origin bottom-left, so a world position of a UI element is where it shows on screen.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The element's rect transform, added if it has none.
    static RectTransform& Of(GameObject& g);

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    // These keep the element's anchored position and its children's.
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Size along one axis whatever the anchors are (collapsing a row: Vertical, 0).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Pivot position relative to the anchor reference point.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    // Distances of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return anchoredPosition() + _sizeDelta * (Vec2(1) - _pivot); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The box in the element's own frame (origin at the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;
    // Bounding box of the world corners: screen pixels under an overlay canvas.
    Rect screenRect() const;
    Vec2 ScreenCenter() const;
    // False for an element scaled to nothing.
    bool ContainsScreenPoint(Vec2 point) const;

    // The parent's rect transform, or null at the top of a UI tree.
    RectTransform* parentRect() const;

protected:
    void Awake() override;

private:
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parent) const;
    template <class F>
    void ChangeKeepingLayout(F&& change);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
};

}  // namespace platform
