#pragma once
#include <string>

#include "minigames/counter/kit/check_cards.hpp"
#include "minigames/counter/kit/customer_data.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Button;
class ParticleSystem;
class Visual;
}  // namespace platform

namespace counter {

class Customer;

// The ID card and the check of the customer at the counter, and the two buttons that decide:
// approve or reject. The buttons come up once the cards are up and go as soon as one is
// pressed; the stamp's mark shows on the check before the cards go away.
class CardsController final : public platform::Component {
public:
    static constexpr float BUTTONS_ANIM_DURATION = 0.3f;

    // The papers, and the buttons that decide.
    struct SceneData : CheckCards {
        platform::Ref<platform::Button> buttonApprove, buttonReject;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init();
    void ShowCards(const CustomerData& data);
    void HideCards();
    void ShowDecisionButtons();
    void HideDecisionButtons();
    void OnApproveButtonPressed();
    void OnRejectButtonPressed();
    void OnStampApplied(bool response);

private:
    void Decide(bool approve);
    platform::Routine ShowStampMark(bool response);

    SceneData _scene;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter
