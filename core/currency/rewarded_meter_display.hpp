#pragma once
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/text.hpp"

namespace core {

// Reads the meter's needle every frame while the game-end page is open and shows what a
// meter claim would pay on its button.
class RewardedMeterDisplay final : public platform::Component {
public:
    RewardedMeterDisplay(platform::Ref<platform::GameObject> page, platform::Ref<platform::GameObject> arrow,
                         platform::Ref<platform::Text> amount)
        : _page(page), _arrow(arrow), _amount(amount) {}

    // 1 until the needle has been read; then 5, 3 or 2.
    int rewardMultiplier() const { return _rewardMultiplier; }
    // Reads the needle and writes the button's amount now.
    void Refresh();
    // The needle's local z rotation in degrees, in [0, 360).
    static float NeedleAngle(const platform::Transform& arrow);

protected:
    void LateUpdate() override;

private:
    platform::Ref<platform::GameObject> _page;
    platform::Ref<platform::GameObject> _arrow;
    platform::Ref<platform::Text> _amount;
    int _rewardMultiplier = 1;
    int _shownAmount = -1;
};

}  // namespace core
