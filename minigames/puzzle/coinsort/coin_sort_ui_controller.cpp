/*
 * Turns presses on the interface into events on the scene's hub. Init shows the buttons of the
 * bowl's kinds, wires and lays them out, then clicks one at random, so the first selection takes
 * the same path as a player's. The selected kind is not stored here; it shows only in which
 * highlight is active. Hold-area presses and releases are passed on only while input is enabled.
 */
#include "minigames/puzzle/coinsort/coin_sort_ui_controller.hpp"

#include <algorithm>

#include "core/helpers/hyper_i_list_extensions.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/coinsort/coin_sort_event_manager.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"

namespace puzzle {

// Null means that the scene has no button for the kind, or that the value is none of the four;
// Init logs it and goes on with the others.
platform::Button* CoinSortUIController::ButtonOf(CollectibleType kind) const {
    switch (kind) {
        case CollectibleType::Silver: return _scene.buttonSilver.Get();
        case CollectibleType::Gold: return _scene.buttonGold.Get();
        case CollectibleType::Euro: return _scene.buttonEuro.Get();
        case CollectibleType::Yen: return _scene.buttonYen.Get();
    }
    return nullptr;
}

platform::GameObject* CoinSortUIController::HighlightOf(CollectibleType kind) const {
    switch (kind) {
        case CollectibleType::Silver: return _scene.highlightSilver.Get();
        case CollectibleType::Gold: return _scene.highlightGold.Get();
        case CollectibleType::Euro: return _scene.highlightEuro.Get();
        case CollectibleType::Yen: return _scene.highlightYen.Get();
    }
    return nullptr;
}

void CoinSortUIController::Init(const std::vector<CollectibleType>& kinds) {
    _subscriptions.Clear();
    // Filled in the order of ALL_COLLECTIBLE_TYPES, whatever order kinds has. The layout below
    // puts two buttons at -0.5 and 0.5 spacings, three at -1, 0 and 1.
    std::vector<platform::RectTransform*> shown;
    for (CollectibleType kind : ALL_COLLECTIBLE_TYPES) {
        platform::Button* button = ButtonOf(kind);
        if (!button) {
            platform::Log::Error(std::string("coin sort interface has no button for ") + CollectibleTypeName(kind));
            continue;
        }
        const bool show = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        button->gameObject().SetActive(show);
        if (show) shown.push_back(&platform::RectTransform::Of(button->gameObject()));
        // Hidden buttons are wired too. kind is captured by value because the loop variable is
        // gone when the click comes.
        _subscriptions += button->onClick.Add([this, kind] { OnKindButtonClicked(kind); });
    }
    // The shown buttons side by side, centred under the bowl.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetAnchoredPositionX((static_cast<float>(i) - 0.5f * static_cast<float>(shown.size() - 1)) * _scene.buttonSpacing);
    if (platform::Button* hold = _scene.holdArea.Get()) {
        _subscriptions += hold->onPress.Add([this] { OnVacuumButtonPointerDown(); });
        _subscriptions += hold->onRelease.Add([this] { OnVacuumButtonPointerUp(); });
    } else {
        platform::Log::Error("coin sort interface has no hold area");
    }
    // Comes after the wiring and the SetActive calls: the draw considers active buttons only, and
    // a click without a listener would select nothing.
    PressRandomButton();
    if (_scene.mainCamera) ApplyScreenShape(platform::Camera::aspect());
}

void CoinSortUIController::ApplyScreenShape(float aspect) {
    platform::RectTransform* parent = _scene.buttonsParent.Get();
    if (!parent || aspect < WIDE_SCREEN_ASPECT) return;
    parent->transform().SetLocalScale({WIDE_SCREEN_SCALE, WIDE_SCREEN_SCALE, WIDE_SCREEN_SCALE});
    parent->SetAnchoredPositionY(WIDE_SCREEN_Y);
}

// activeInHierarchy also takes the parents into account, so buttons under an inactive row are not
// drawn from.
void CoinSortUIController::PressRandomButton() {
    std::vector<platform::Button*> shown;
    for (CollectibleType kind : ALL_COLLECTIBLE_TYPES)
        if (platform::Button* b = ButtonOf(kind); b && b->gameObject().activeInHierarchy()) shown.push_back(b);
    if (shown.empty()) {
        platform::Log::Error("coin sort interface shows no kind button to select");
        return;
    }
    core::HyperIListExtensions::Random(shown)->Click();
}

// Going through all kinds switches the previous highlight off without having to remember which it
// was.
void CoinSortUIController::OnKindButtonClicked(CollectibleType kind) {
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->VacuumTypeChanged.Raise(kind);
    for (CollectibleType k : ALL_COLLECTIBLE_TYPES)
        if (platform::GameObject* highlight = HighlightOf(k)) highlight->SetActive(k == kind);
}

// A missing input controller counts as disabled, so the hold area then does nothing.
bool CoinSortUIController::InputEnabled() {
    const core::InputController* input = core::InputController::Instance();
    return input && input->IsInputEnabled();
}

void CoinSortUIController::OnVacuumButtonPointerDown() {
    if (!InputEnabled()) return;
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->VacuumButtonPointerDown.Raise();
}

void CoinSortUIController::OnVacuumButtonPointerUp() {
    if (!InputEnabled()) return;
    if (CoinSortEventManager* hub = CoinSortEventManager::Instance()) hub->VacuumButtonPointerUp.Raise();
}

}  // namespace puzzle
