#pragma once
#include <string>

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
    static constexpr float CARDS_ANIM_DURATION = 0.4f;
    static constexpr float BUTTONS_ANIM_DURATION = 0.3f;
    static constexpr float STAMP_MARK_DURATION = 1.0f;
    static constexpr platform::Color CHECK_NAME_FRAUD{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr platform::Color CHECK_NAME_GENUINE{0.11f, 0.66f, 0.11f, 1.0f};

    struct SceneData {
        std::string matCheckWithdraw, matCheckDeposit;
        std::string matApproved, matRejected;
        std::string approvedText, rejectedText;  // written in the stamp mark
        std::string idPhoto;                     // the material of the ID card's photo
        platform::Ref<platform::Visual> idName, checkName, checkAmount;
        platform::Ref<platform::GameObject> parent;  // card and check: scale 1 shown, 0 hidden
        platform::Ref<platform::Visual> rendererCheck, rendererStampResult;
        platform::Ref<platform::ParticleSystem> dustEffect;
        platform::Ref<platform::GameObject> letterD, letterW;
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
