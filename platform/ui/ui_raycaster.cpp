/*
 * Flattens the UI into one list in draw order and walks it backwards to find what lies under a
 * point. FillDrawOrder picks and sorts the root canvases, and Collect then appends each tree. Both
 * the allocating calls and those with caller-owned lists share this path, so they agree on what is
 * on top.
 */
#include "platform/ui/ui_raycaster.hpp"

#include <algorithm>

#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform {
namespace {

void Collect(const GameObject& g, std::vector<Graphic*>& out) {
    // Leaving here drops the whole subtree. Below the root activeSelf is enough, because a child
    // is reached only through active parents.
    if (!g.activeSelf() || g.destroyPending()) return;
    for (const auto& c : g.components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled() && !graphic->destroyPending())
            out.push_back(graphic);
    // Children come after their parent's own graphics and therefore lie over them.
    for (Transform* child : g.transform().children()) Collect(child->gameObject(), out);
}

// Every active graphic in draw order into scratch.order, without allocating once warm.
void FillDrawOrder(const World& world, UiRaycaster::Scratch& scratch) {
    scratch.roots.clear();
    scratch.order.clear();
    world.CollectObjectsOfType(scratch.roots);
    // Nested canvases are left out because Collect reaches them from their root; kept here, their
    // graphics would be listed twice.
    std::erase_if(scratch.roots, [](const Canvas* c) { return !c->enabled() || !c->isRootCanvas(); });
    // Stable by sort order (a few canvases: an insertion sort needs no buffer).
    for (std::size_t i = 1; i < scratch.roots.size(); ++i)
        for (std::size_t j = i; j > 0 && scratch.roots[j - 1]->sortOrder() > scratch.roots[j]->sortOrder(); --j)
            std::swap(scratch.roots[j - 1], scratch.roots[j]);
    // Roots sorted 0, 1, 2 are appended in that order, so graphics of canvas 2 end the list and
    // are hit first.
    for (Canvas* c : scratch.roots) Collect(c->gameObject(), scratch.order);
}

}  // namespace

std::vector<Graphic*> UiRaycaster::DrawOrder(const World& world) {
    Scratch scratch;
    FillDrawOrder(world, scratch);
    // A member of a local is not moved implicitly on return; without std::move the list would be
    // copied.
    return std::move(scratch.order);
}

void UiRaycaster::DrawOrder(const World& world, Scratch& scratch) { FillDrawOrder(world, scratch); }

bool UiRaycaster::CatchesTouches(const Graphic& g) {
    return g.raycastTarget() && g.isActiveAndEnabled() && !g.destroyPending() &&
           CanvasGroup::BlocksRaycasts(g.gameObject());
}

std::vector<Graphic*> UiRaycaster::RaycastAll(const World& world, Vec2 screenPoint) {
    std::vector<Graphic*> order = DrawOrder(world);
    std::vector<Graphic*> hits;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (CatchesTouches(**it) && (*it)->rectTransform().ContainsScreenPoint(screenPoint)) hits.push_back(*it);
    return hits;
}

// `hits` must not be `scratch.order`, which is read while the hits are filled and emptied at the
// end.
void UiRaycaster::RaycastAll(const World& world, Vec2 screenPoint, std::vector<Graphic*>& hits, Scratch& scratch) {
    FillDrawOrder(world, scratch);
    hits.clear();
    for (auto it = scratch.order.rbegin(); it != scratch.order.rend(); ++it)
        if (CatchesTouches(**it) && (*it)->rectTransform().ContainsScreenPoint(screenPoint)) hits.push_back(*it);
    // Clearing keeps the capacity for the next cast but leaves no raw pointers to objects that may
    // be destroyed before it.
    scratch.roots.clear();
    scratch.order.clear();
}

Graphic* UiRaycaster::Raycast(const World& world, Vec2 screenPoint) {
    std::vector<Graphic*> order = DrawOrder(world);
    // Walking from the last drawn, the first match is the topmost, and the boxes beneath it are
    // not tested.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (CatchesTouches(**it) && (*it)->rectTransform().ContainsScreenPoint(screenPoint)) return *it;
    return nullptr;
}

}  // namespace platform
