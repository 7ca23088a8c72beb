#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"

namespace core {

// A task scene's own hint panel: while its object is active, the first touch hides it.
class UIHint final : public platform::Component {
protected:
    void OnEnable() override;
    void OnDisable() override { _touch.Reset(); }

private:
    platform::Subscription _touch;
};

}  // namespace core
