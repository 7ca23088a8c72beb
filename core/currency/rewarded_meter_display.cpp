#include "core/currency/rewarded_meter_display.hpp"

#include "core/data/player_data.hpp"

#include <cmath>
#include <string>

#include "core/currency/rewarded_meter.hpp"
#include "core/data/data_controller.hpp"
#include "core/schedule/task_controller.hpp"

namespace core {

float RewardedMeterDisplay::NeedleAngle(const platform::Transform& arrow) {
    // The angle comes back through a quaternion: round off the last bits so that a needle set
    // to exactly a zone's edge reads as that edge.
    const float z = arrow.localEulerAngles().z;
    return platform::WrapAngle360(std::round(z * 1000.0f) / 1000.0f);
}

void RewardedMeterDisplay::LateUpdate() {
    if (const platform::GameObject* page = _page.Get(); page && page->activeInHierarchy()) Refresh();
}

void RewardedMeterDisplay::Refresh() {
    if (const platform::GameObject* arrow = _arrow.Get())
        _rewardMultiplier = RewardedMeter::MultiplierForAngle(NeedleAngle(arrow->transform()));
    const DataController* data = DataController::Instance();
    const int promotion = data ? data->PromotionLevel() : 1;
    const int amount = SaturatingMultiply(SaturatingMultiply(promotion, TaskController::TASK_REWARD), _rewardMultiplier);
    if (amount == _shownAmount) return;
    if (platform::Text* text = _amount.Get()) {
        text->SetText("$" + std::to_string(amount));
        _shownAmount = amount;
    }
}

}  // namespace core
