/*
 * Creates canvases and elements as objects that have a box from the start. Stretched elements are
 * ordinary ones whose default size and centre anchoring are then overwritten.
 */
#include "platform/ui/ui_builder.hpp"

namespace platform {

Canvas& UiBuilder::CreateCanvas(World& world, std::string name, int sortOrder, Transform* parent) {
    GameObject& g = world.CreateObject(std::move(name), parent);
    RectTransform::Of(g);
    Canvas& c = g.AddComponent<Canvas>();
    c.SetSortOrder(sortOrder);
    return c;
}

RectTransform& UiBuilder::CreateElement(std::string name, GameObject& parent, Vec2 position, Vec2 size) {
    GameObject& g = parent.world().CreateObject(std::move(name), parent);
    RectTransform& rt = RectTransform::Of(g);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

RectTransform& UiBuilder::CreateStretched(std::string name, GameObject& parent) {
    RectTransform& rt = CreateElement(std::move(name), parent);
    Stretch(rt);
    return rt;
}

void UiBuilder::Stretch(RectTransform& rt, float margin) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, the size is relative to the parent's: a margin of
    // 10 gives -20, so a 100 wide parent holds an 80 wide element, centred by the pivot and zero
    // offset.
    rt.SetSizeDelta({-2 * margin, -2 * margin});
    rt.SetAnchoredPosition({0, 0});
}

}  // namespace platform
