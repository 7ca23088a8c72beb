#include "platform/ui/canvas_group.hpp"

namespace platform {
namespace {

// Visits the live groups from the object upwards, stopping after one that ignores its
// parents or when the visitor returns false.
template <class F>
void ForEachGroup(const GameObject& g, F&& visit) {
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        bool stop = false;
        // Straight over the components: every touch and every drawn graphic asks this.
        for (const auto& c : t->gameObject().components()) {
            auto* cg = dynamic_cast<CanvasGroup*>(c.get());
            if (!cg || cg->destroyPending() || !cg->enabled()) continue;
            if (!visit(*cg)) return;
            stop |= cg->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& g) {
    float a = 1;
    ForEachGroup(g, [&](const CanvasGroup& cg) {
        a *= cg.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& g) {
    bool ok = true;
    ForEachGroup(g, [&](const CanvasGroup& cg) { return ok = cg.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& g) {
    bool ok = true;
    ForEachGroup(g, [&](const CanvasGroup& cg) { return ok = cg.blocksRaycasts(); });
    return ok;
}

}  // namespace platform
