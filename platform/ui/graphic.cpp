/*
 * Walks up the hierarchy for a graphic's root canvas and effective alpha.
 */
#include "platform/ui/graphic.hpp"

#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform {

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // No early stop: a canvas higher up replaces the one found below it.
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

float Graphic::EffectiveAlpha() const { return _color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

}  // namespace platform
