#include "platform/ui/ui_raycaster.hpp"

#include <algorithm>

#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform {
namespace {

void Collect(const GameObject& g, std::vector<Graphic*>& out) {
    if (!g.activeSelf() || g.destroyPending()) return;
    for (const auto& c : g.components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled() && !graphic->destroyPending())
            out.push_back(graphic);
    for (Transform* child : g.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

std::vector<Graphic*> UiRaycaster::DrawOrder(const World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    std::vector<Graphic*> out;
    for (Canvas* c : roots) Collect(c->gameObject(), out);
    return out;
}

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

Graphic* UiRaycaster::Raycast(const World& world, Vec2 screenPoint) {
    std::vector<Graphic*> order = DrawOrder(world);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (CatchesTouches(**it) && (*it)->rectTransform().ContainsScreenPoint(screenPoint)) return *it;
    return nullptr;
}

}  // namespace platform
