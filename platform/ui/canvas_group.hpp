#pragma once
#include "platform/object/game_object.hpp"

namespace platform {

// Alpha and touch behaviour for a whole subtree. Groups multiply down the hierarchy until
// one that ignores its parents; a disabled group component counts for nothing.
class CanvasGroup final : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

    // Product of the group alphas above an object (its own included).
    static float EffectiveAlpha(const GameObject& g);
    // False when some group above the object is not interactable.
    static bool AllowsInteraction(const GameObject& g);
    // False when some group above the object lets touches through.
    static bool BlocksRaycasts(const GameObject& g);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace platform
