#pragma once
#include <string>

#include "platform/object/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

// Shorthands for scene data that lays out UI trees.
class UiBuilder {
public:
    static Canvas& CreateCanvas(World& world, std::string name, int sortOrder = 0, Transform* parent = nullptr);
    // An element anchored at its parent's centre, at `position` from it, of `size`.
    static RectTransform& CreateElement(std::string name, GameObject& parent, Vec2 position = {0, 0},
                                        Vec2 size = {100, 100});
    // An element that fills its parent.
    static RectTransform& CreateStretched(std::string name, GameObject& parent);
    // Makes an element fill its parent, inset by `margin` on every side.
    static void Stretch(RectTransform& rt, float margin = 0);
};

}  // namespace platform
