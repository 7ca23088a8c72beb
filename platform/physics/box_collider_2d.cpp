/*
 * Projects a local rectangle on the world x-y plane.
 */
#include "platform/physics/box_collider_2d.hpp"

#include "platform/object/game_object.hpp"

namespace platform {

WorldRect BoxCollider2D::WorldShape() const {
    Mat4 m = transform().localToWorldMatrix();
    WorldRect rect;
    rect.center = Vec2(m * Vec4(_offset, 0.0f, 1.0f));
    // Dropping z means a turn about y narrows the rectangle.
    rect.halfAxes[0] = Vec2(m[0]) * (_size.x * 0.5f);
    rect.halfAxes[1] = Vec2(m[1]) * (_size.y * 0.5f);
    return rect;
}

}  // namespace platform
