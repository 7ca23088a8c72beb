#pragma once
#include <vector>

#include "platform/math/math.hpp"
#include "platform/physics/layers.hpp"

namespace platform {

class Collider;

// Overlap queries over the current world's 2D rectangles, in the world x-y plane. Where several
// match, the one nearest the viewer (lowest z) comes first.
class Physics2D {
public:
    static Collider* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything());
    static std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::Everything());
    // An axis-aligned area given by its centre and size.
    static Collider* OverlapRect(Vec2 center, Vec2 size, LayerMask mask = LayerMask::Everything());
    static std::vector<Collider*> OverlapRectAll(Vec2 center, Vec2 size, LayerMask mask = LayerMask::Everything());
};

}  // namespace platform
