#pragma once
#include <functional>
#include <string>

#include "minigames/counter/kit/customer_data.hpp"
#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class ParticleSystem;
class Visual;
}  // namespace platform

namespace counter {

// The ID card and the check of the customer at the counter, as a cards controller shows them:
// the name, the amount and the kind of business written on them, and the stamp's mark.
struct CheckCards {
    static constexpr float ANIM_DURATION = 0.4f;
    // How long the stamp's mark shows before the papers go.
    static constexpr float MARK_DURATION = 1.0f;
    static constexpr platform::Color NAME_FRAUD{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr platform::Color NAME_GENUINE{0.11f, 0.66f, 0.11f, 1.0f};

    std::string matCheckWithdraw, matCheckDeposit;
    std::string matApproved, matRejected;
    std::string approvedText, rejectedText;  // written in the stamp mark
    std::string idPhoto;                     // the material of the ID card's photo
    platform::Ref<platform::Visual> idName, checkName, checkAmount;
    platform::Ref<platform::GameObject> parent;  // card and check: scale 1 shown, 0 hidden
    platform::Ref<platform::Visual> rendererCheck, rendererStampResult;
    platform::Ref<platform::ParticleSystem> dustEffect;
    platform::Ref<platform::GameObject> letterD, letterW;

    // Writes the customer's papers and brings them up; `onShown` runs once they are up.
    void Show(const CustomerData& data, std::function<void()> onShown = {}) const;
    void Hide() const;
    // The stamp's mark on the check, with its puff of dust.
    void Mark(bool approved) const;
};

}  // namespace counter
