#pragma once
#include <string>

#include "core/input/swipe_direction.hpp"
#include "minigames/counter/kit/check_cards.hpp"
#include "minigames/counter/kit/customer_data.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
class Visual;
}  // namespace platform

namespace counter {

class Customer;
class StampCustomerController;

// The ID card and the check of the customer at the counter, and the swipe that decides:
// right approves, left rejects.
class StampCardsController final : public platform::Component {
public:
    // The papers, and the line whose customer at the counter they belong to.
    struct SceneData : CheckCards {
        platform::Ref<StampCustomerController> customers;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    bool isTutorialRound = false;

    void Init(bool tutorialRound);
    void OnCustomerReachedToCounter(Customer& customer);
    void ShowCards(const CustomerData& data);
    void HideCards();
    void OnSwipe(core::SwipeDirection direction);
    void OnTouchEnded();
    void OnStampApplied(bool response);

    bool acceptSwipeInput() const { return _acceptSwipeInput; }

private:
    platform::Routine ShowStampMark(bool response);

    SceneData _scene;
    bool _acceptSwipeInput = true;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter
