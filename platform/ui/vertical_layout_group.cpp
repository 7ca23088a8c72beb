/*
 * Lays the children out in two passes: the first collects the usable ones and adds up their
 * heights, the second places them from a cursor that grows downwards.
 */
#include "platform/ui/vertical_layout_group.hpp"

#include <vector>

namespace platform {

void VerticalLayoutGroup::Rebuild() {
    RectTransform& self = RectTransform::Of(gameObject());
    Rect box = self.rect();
    // Kept between layouts: a list laid out every frame allocates nothing.
    std::vector<RectTransform*>& rows = _rows;
    rows.clear();
    for (Transform* c : transform().children()) {
        GameObject& g = c->gameObject();
        // A child awaiting destruction gives up its room at once.
        if (!g.activeSelf() || g.destroyPending()) continue;
        if (auto* rt = g.GetComponent<RectTransform>()) rows.push_back(rt);
    }
    float total = 0;
    for (RectTransform* rt : rows) total += rt->size().y;
    // The empty check matters: size() - 1 is unsigned and would wrap around.
    if (!rows.empty()) total += _spacing * static_cast<float>(rows.size() - 1);
    _contentHeight = total + _padding.top + _padding.bottom;

    float innerWidth = box.width - _padding.left - _padding.right;
    float innerHeight = box.height - _padding.top - _padding.bottom;
    // A fraction of 1 starts at the top padding; 0.5 with 40 units to spare starts 20 lower.
    float cursor = _padding.top + (innerHeight - total) * (1 - VerticalFraction(_childAlignment));
    for (RectTransform* rt : rows) {
        Vec2 size = rt->size();
        if (_childControlWidth) size.x = innerWidth;
        // Anchored to the group's top-left corner, so positions read as offsets from it.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(size);
        float x = _padding.left + (innerWidth - size.x) * HorizontalFraction(_childAlignment);
        Vec2 pivot = rt->pivot();
        // With the cursor at 10, height 20 and pivot y 0.5, y becomes -20.
        rt->SetAnchoredPosition({x + pivot.x * size.x, -(cursor + (1 - pivot.y) * size.y)});
        cursor += size.y + _spacing;
    }
    // Drops pointers that could dangle by the next layout.
    rows.clear();
}

}  // namespace platform
