#pragma once
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/ui/alignment.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Stacks the active children top to bottom in sibling order, each with its own height, so
// that shrinking one moves the ones below it up. Runs every frame after the updates and
// tweens; Rebuild() lays out at once.
class VerticalLayoutGroup final : public Component {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    const Padding& padding() const { return _padding; }
    void SetPadding(Padding p) { _padding = p; }
    Alignment childAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment a) { _childAlignment = a; }
    // When on, every child is as wide as the group inside its padding.
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool on) { _childControlWidth = on; }

    void Rebuild();
    // Height the children take with spacing and padding, as of the last layout.
    float contentHeight() const { return _contentHeight; }

protected:
    void LateUpdate() override { Rebuild(); }

private:
    float _spacing = 0;
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
    bool _childControlWidth = false;
    float _contentHeight = 0;
    std::vector<RectTransform*> _rows;  // scratch of Rebuild, empty between layouts
};

}  // namespace platform
