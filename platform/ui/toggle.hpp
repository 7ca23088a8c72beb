#pragma once
#include "platform/event/event.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

// An on/off control flipped by a click; its check graphic is enabled while it is on.
class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g);

    // A click from code: flips the toggle when it is interactable and active.
    bool Click();

protected:
    void OnPointerClick(const PointerEvent&) override { SetIsOn(!_isOn); }

private:
    void ShowGraphic();

    bool _isOn = false;
    Ref<Graphic> _graphic;
};

}  // namespace platform
