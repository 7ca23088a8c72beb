#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace upgrades {

// Opens the text of its label as a link when its button is clicked. Only http and https
// links are opened; anything else is refused with a log line.
class URLButton final : public platform::Component {
public:
    // `label` holds the link; by default the first text on the object or below it.
    explicit URLButton(platform::Ref<platform::Text> label = nullptr) : _label(label) {}

    void OnClick();
    platform::Button* thisButton() const { return _thisButton.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Button> _thisButton;
    platform::Ref<platform::Text> _label;
    platform::Subscription _click;
};

}  // namespace upgrades
