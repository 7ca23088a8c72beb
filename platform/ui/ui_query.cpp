/*
 * Answers what is showing on the UI and finds texts and buttons by name. The list queries gather
 * candidates from the draw order or the world and filter them through IsVisible, which checks the
 * cheap flags and canvas before group alpha and the box. Nothing is cached, so results hold only
 * for the moment of the call.
 */
#include "platform/ui/ui_query.hpp"

#include "platform/input/touch.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_raycaster.hpp"

namespace platform {
namespace {

bool UnderActiveCanvas(const GameObject& g) {
    // Starts at the object itself, and a disabled canvas does not end the walk: an enabled one
    // further up is enough.
    for (const Transform* t = &g.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

const Rect SCREEN{0, 0, static_cast<float>(Screen::kReferenceWidth), static_cast<float>(Screen::kReferenceHeight)};

}  // namespace

bool UiQuery::IsVisible(const GameObject& g) {
    if (g.destroyPending() || !g.activeInHierarchy() || !UnderActiveCanvas(g)) return false;
    // The negated comparison also rejects a NaN alpha, as the size test below does for NaN sizes.
    if (!(CanvasGroup::EffectiveAlpha(g) > 0)) return false;
    // An object with no box skips the screen test and counts as visible.
    if (auto* rt = g.GetComponent<RectTransform>()) {
        Rect r = rt->screenRect();
        if (!(r.width > 0 && r.height > 0) || !r.Overlaps(SCREEN)) return false;
    }
    return true;
}

bool UiQuery::IsVisible(const Text& t) { return t.isActiveAndEnabled() && t.alpha() > 0 && IsVisible(t.gameObject()); }

std::vector<Text*> UiQuery::VisibleTexts(const World& world) {
    std::vector<Text*> out;
    for (Graphic* g : UiRaycaster::DrawOrder(world))
        if (auto* t = dynamic_cast<Text*>(g); t && IsVisible(*t)) out.push_back(t);
    return out;
}

std::vector<Text*> UiQuery::VisibleTexts(const World& world, std::string_view name) {
    std::vector<Text*> out;
    for (Text* t : VisibleTexts(world))
        if (Matches(t->gameObject(), name)) out.push_back(t);
    return out;
}

std::vector<Button*> UiQuery::VisibleInteractableButtons(const World& world) {
    std::vector<Button*> out;
    for (Button* b : world.FindObjectsOfType<Button>())
        if (b->IsInteractable() && IsVisible(b->gameObject())) out.push_back(b);
    return out;
}

// Compares names from the end of the path while climbing the parents. "UpgradeUI/buttonUpgrade"
// checks the object against "buttonUpgrade", then its direct parent against "UpgradeUI", and stops
// there, so ancestors above are free but no level between may be left out.
bool UiQuery::Matches(const GameObject& g, std::string_view path) {
    const Transform* t = &g.transform();
    while (true) {
        std::size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        // Running out of parents while names remain is a mismatch.
        if (!t || t->gameObject().name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
}

Button* UiQuery::FindButton(const World& world, std::string_view nameOrPath) {
    Button* visible = nullptr;
    Button* any = nullptr;
    for (Button* b : world.FindObjectsOfType<Button>(true)) {
        if (!Matches(b->gameObject(), nameOrPath)) continue;
        bool shows = IsVisible(b->gameObject());
        // Nothing ranks higher, so the search ends here; lesser matches are remembered, first one
        // found, until the whole list has been seen.
        if (shows && b->IsInteractable()) return b;
        if (shows && !visible) visible = b;
        if (!any) any = b;
    }
    return visible ? visible : any;
}

}  // namespace platform
