/*
 * Slides the two groups of lock bars towards the door's middle as the animator's curve value
 * changes.
 */
#include "minigames/puzzle/vault/vault_door_lock_bars.hpp"

#include "platform/animator/animator.hpp"
#include "platform/object/game_object.hpp"

namespace puzzle {

void VaultDoorLockBars::SetSceneData(platform::GameObject& left, platform::GameObject& right,
                                     platform::Animator& doorAnimator) {
    _left = &left;
    _right = &right;
    _binding = doorAnimator.Bind(PROPERTY, [this](float amount) { SetDrawnBack(amount); });
}

void VaultDoorLockBars::SetDrawnBack(float amount) {
    // Positions are set outright, not added up: an amount of 1 puts the left group at x = 0.5 and
    // the right one at -0.5.
    const float x = TRAVEL * amount;
    if (platform::GameObject* left = _left.Get()) left->transform().SetLocalPosition({x, 0, 0});
    if (platform::GameObject* right = _right.Get()) right->transform().SetLocalPosition({-x, 0, 0});
}

}  // namespace puzzle
