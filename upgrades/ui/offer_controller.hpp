#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/button.hpp"

namespace upgrades {

// The first-visit panel inviting the player to follow the studio's profile. Following and
// coming back to the app, or pressing great, redeems a free upgrade; no thanks declines.
// Either way the panel reports once on the global hub and removes itself.
class OfferController final : public platform::Component {
public:
    struct Elements {
        platform::Ref<platform::Button> buttonFollow, buttonNoThanks, btnGreat;
    };

    explicit OfferController(Elements elements) : _e(elements) {}

    void OnButtonFollowPressed();
    void OnGreatButtonPressed();
    void OnButtonNoThanksPressed();
    // The app has come back to the front (from the browser, after a follow press).
    void OnApplicationFocus(bool hasFocus);

    bool offerTaken() const { return _offerTaken; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redeem();
    void Close();

    Elements _e;
    bool _offerTaken = false;
    bool _closed = false;
    platform::Subscriptions _subscriptions;
};

}  // namespace upgrades
