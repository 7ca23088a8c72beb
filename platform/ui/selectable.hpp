#pragma once
#include "platform/object/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

// One finger acting on a control.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0, 0};       // where the finger is now (screen pixels)
    Vec2 pressPosition{0, 0};  // where it went down
};

// Base of the controls a finger can work: interactable flag, pressed state and the tints
// the renderer multiplies into the target graphic.
class Selectable : public Component {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Interactable, enabled, active in the hierarchy and allowed by every group above.
    bool IsInteractable() const;

    State state() const;
    Color normalColor() const { return _normalColor; }
    Color pressedColor() const { return _pressedColor; }
    Color disabledColor() const { return _disabledColor; }
    void SetColors(Color normal, Color pressed, Color disabled);
    // The tint of the current state.
    Color CurrentTint() const;

    // The graphic the tint applies to (by default a graphic on the control's own object).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

    // Called by the UI event system. A press is always followed by exactly one release
    // while the control lives; `click` says whether the finger came up on the control.
    void PointerDown(const PointerEvent& e);
    void PointerDrag(const PointerEvent& e);
    void PointerUp(const PointerEvent& e, bool click);
    bool pressed() const { return _pressCount > 0; }

protected:
    // Every control has a box; subclasses that override this call it first.
    void Awake() override { RectTransform::Of(gameObject()); }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

private:
    bool _interactable = true;
    int _pressCount = 0;
    Color _normalColor = Color::White();
    Color _pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color _disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    Ref<Graphic> _targetGraphic;
};

}  // namespace platform
