/*
 * Turns the offer panel's buttons and the app's focus changes into one answer, OfferRedeemed or
 * OfferRejected, on the global event manager. A follow press only arms the offer: it sets
 * _offerTaken and shows the great button, and the next focus gain or a great press then redeems.
 * Both endings share _closed, so whichever comes first wins, and Close drops the subscriptions
 * before it destroys the object.
 */
#include "upgrades/ui/offer_controller.hpp"

#include "core/events/event_manager.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"

namespace upgrades {

void OfferController::Awake() {
    _offerTaken = false;
    auto on = [this](const platform::Ref<platform::Button>& button, const char* name, std::function<void()> action) {
        if (platform::Button* b = button.Get()) _subscriptions += b->onClick.Add(std::move(action));
        else platform::Log::Error(std::string("OfferController: the ") + name + " button is missing");
    };
    on(_e.buttonFollow, "follow", [this] { OnButtonFollowPressed(); });
    on(_e.buttonNoThanks, "no-thanks", [this] { OnButtonNoThanksPressed(); });
    on(_e.btnGreat, "great", [this] { OnGreatButtonPressed(); });
    _subscriptions +=
        platform::Edges::appLifecycle().focusChanged.Add([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void OfferController::OnDestroy() { _subscriptions.Clear(); }

void OfferController::OnButtonFollowPressed() {
    _offerTaken = true;
    // Back from the profile without the app losing focus, the player confirms here.
    if (platform::Button* great = _e.btnGreat.Get()) great->gameObject().SetActive(true);
}

void OfferController::OnApplicationFocus(bool hasFocus) {
    // Focus gains before a follow press are ignored, so switching to another app and back does not
    // redeem.
    if (hasFocus && _offerTaken) Redeem();
}

void OfferController::OnGreatButtonPressed() { Redeem(); }

void OfferController::OnButtonNoThanksPressed() {
    if (_closed) return;
    _closed = true;
    core::EventManager::Instance().OfferRejected.Raise();
    Close();
}

void OfferController::Redeem() {
    // A great press and a focus return in one frame redeem once.
    if (_closed) return;
    // Set before the event goes out, so a handler that leads back here finds the panel closed
    // already.
    _closed = true;
    core::EventManager::Instance().OfferRedeemed.Raise();
    Close();
}

void OfferController::Close() {
    _subscriptions.Clear();
    // Nothing of this panel is used after this call.
    gameObject().world().Destroy(gameObject());
}

}  // namespace upgrades
