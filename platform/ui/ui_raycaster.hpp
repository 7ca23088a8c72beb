#pragma once
#include <vector>

#include "platform/object/world.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

// Finds what a finger touches on the UI. Draw order: root canvases by ascending sort order,
// each tree depth first in sibling order, so later siblings and their children lie on top.
// A graphic catches touches when it is active and enabled, is a raycast target, no group
// above it lets touches through, and its box contains the point.
class Canvas;

class UiRaycaster {
public:
    // Lists a caller keeps between casts, so that casting every frame allocates nothing once
    // they have grown to the size of the UI.
    struct Scratch {
        std::vector<Canvas*> roots;
        std::vector<Graphic*> order;
    };

    // Every active graphic in draw order, first drawn first.
    static std::vector<Graphic*> DrawOrder(const World& world);
    // The same into `scratch.order`, allocating only as the lists grow.
    static void DrawOrder(const World& world, Scratch& scratch);
    // The graphics under a screen point that catch touches, topmost first.
    static std::vector<Graphic*> RaycastAll(const World& world, Vec2 screenPoint);
    static std::vector<Graphic*> RaycastAll(Vec2 screenPoint) { return RaycastAll(World::Get(), screenPoint); }
    // The same into `hits` (cleared first), using the caller's lists; nothing is kept in them
    // that outlives the call but the hits.
    static void RaycastAll(const World& world, Vec2 screenPoint, std::vector<Graphic*>& hits, Scratch& scratch);
    // The topmost one, or null.
    static Graphic* Raycast(const World& world, Vec2 screenPoint);
    static Graphic* Raycast(Vec2 screenPoint) { return Raycast(World::Get(), screenPoint); }
    static bool IsPointerOverUi(const World& world, Vec2 screenPoint) { return Raycast(world, screenPoint); }
    static bool IsPointerOverUi(Vec2 screenPoint) { return Raycast(screenPoint); }
    // Whether the graphic would catch a touch at all (wherever the finger is).
    static bool CatchesTouches(const Graphic& g);
};

}  // namespace platform
