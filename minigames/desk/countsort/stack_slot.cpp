/*
 * Labels a drawer slot with the dollars of the stack it takes and remembers that stack's size in
 * bills.
 */
#include "minigames/desk/countsort/stack_slot.hpp"

#include <string>

#include "minigames/desk/countsort/count_sort_money_band.hpp"
#include "platform/render/visual.hpp"

namespace desk {

void StackSlot::SetSceneData(SceneData data) { _scene = std::move(data); }

// A missing label or sign is skipped; the amount is stored regardless.
void StackSlot::Init(int amount) {
    _amount = amount;
    if (platform::Visual* text = _scene.textAmount.Get()) text->SetLabel(CountSortMoneyBand::DollarsText(amount));
    if (platform::GameObject* sign = _scene.dollarSign.Get()) sign->SetActive(true);
}

}  // namespace desk
