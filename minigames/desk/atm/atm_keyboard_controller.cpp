/*
 * Turns touches on the keypad into key events. Init takes the key list from the scene data and
 * listens for touches; each touch casts a ray from the main camera, finds the key it met, animates
 * it and raises KeyPadButtonPressed on the hub. The Enter key is switched on and off through its
 * collider, with its material's colour following.
 */
#include "minigames/desk/atm/atm_keyboard_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/atm/atm_event_manager.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/material.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {

void ATMKeyboardController::Init() {
    _transformToKey = _scene.keys;
    // Only a warning: the keys that are listed still work.
    if (_transformToKey.size() != 11) platform::Log::Warning("the ATM keypad has " + std::to_string(_transformToKey.size()) + " keys, not 11");
    _numPadMask = platform::LayerMask::GetMask({NUM_PAD_LAYER});
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("the ATM keypad found no input controller");
        return;
    }
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
}

const KeyPadType* ATMKeyboardController::KeyOf(const platform::GameObject& node) const {
    // Compares object identity; the result points into _transformToKey, and null means the node is
    // not a key.
    for (const auto& [key, type] : _transformToKey)
        if (key.Get() == &node) return &type;
    return nullptr;
}

void ATMKeyboardController::OnTouchBegan(platform::Vec2 position) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(position), RAY_LENGTH, _numPadMask, &hit)) return;
    // The hit shape may sit on a part of the key.
    for (platform::Transform* t = hit.transform(); t; t = t->parent()) {
        const KeyPadType* key = KeyOf(t->gameObject());
        if (!key) continue;
        const KeyPadType pressed = *key;
        Press(t->gameObject());
        if (ATMEventManager* hub = ATMEventManager::Instance()) hub->KeyPadButtonPressed.Raise(pressed);
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
        return;
    }
}

void ATMKeyboardController::Press(platform::GameObject& key) {
    platform::Transform& t = key.transform();
    // Ends a press still running, so quick taps on one key do not leave two sequences moving it.
    platform::KillTweensOf(key);
    platform::NewSequence(key)
        .Append(platform::LocalMoveY(t, BUTTON_PRESSED_DOWN_POS_Y, PRESS_DOWN_DURATION))
        .Append(platform::LocalMoveY(t, BUTTON_PRESSED_UP_POS_Y, PRESS_UP_DURATION));
}

void ATMKeyboardController::DisableEnterKey() {
    // A fade still running would go on writing its colour over the disabled one.
    _enterColour.Kill();
    if (platform::Material* m = _scene.matEnter.Get()) m->SetColor(ENTER_DISABLED);
    // OnTouchBegan has no check for Enter, so the collider is what holds the key back.
    if (platform::Collider* c = _scene.colliderEnter.Get()) c->SetEnabled(false);
}

void ATMKeyboardController::EnableEnterKey() {
    _enterColour.Kill();
    if (platform::Material* m = _scene.matEnter.Get())
        _enterColour = platform::To(
                           *m, [m] { return m->color(); }, [m](platform::Color c) { m->SetColor(c); }, ENTER_ENABLED,
                           ENTER_ENABLE_DURATION)
                           .SetEase(platform::Ease::OutExpo);
    // Takes effect at once, so Enter can be pressed while its colour is still fading in.
    if (platform::Collider* c = _scene.colliderEnter.Get()) c->SetEnabled(true);
}

// The collider holds the state, with no separate flag; a missing collider reads as disabled.
bool ATMKeyboardController::enterEnabled() const {
    const platform::Collider* c = _scene.colliderEnter.Get();
    return c && c->enabled();
}

}  // namespace desk
