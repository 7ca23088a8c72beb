#pragma once
#include "platform/event/event.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

// A control that reports press (finger down on it), release (that finger up, wherever it
// is) and click (up again on the button).
class Button final : public Selectable {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    // A click from code: raises onClick only when the button is interactable and active.
    bool Click();

    // Raised after any button's onClick, for what answers every press alike (its sound).
    static Event<>& AnyClicked();

protected:
    void OnPointerDown(const PointerEvent&) override { onPress.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onRelease.Raise(); }
    void OnPointerClick(const PointerEvent&) override {
        onClick.Raise();
        AnyClicked().Raise();
    }
};

}  // namespace platform
