/*
 * Keeps one alarm button's state in two flags: _active while the cap is raised, _isEnable while a
 * tap may start a press. Activate raises the cap but leaves _isEnable false; a volume leaving the
 * trigger turns it on, and one entering turns it off. Press ends both and, once the cap has dipped
 * and come back, raises ButtonPressed on the hub, which the desk counts.
 */
#include "minigames/desk/robbery/robbery_button.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/desk/robbery/robbery_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace desk {

void RobberyButton::Awake() {
    _active = false;
    MoveCap(BUTTON_DEACTIVE_POS_Y);
    SetMaterial(_scene.matDisabled);
    _isEnable = false;
}

void RobberyButton::MoveCap(float y) {
    platform::GameObject* cap = _scene.buttonTransform.Get();
    if (!cap) {
        platform::Log::Error("alarm button \"" + gameObject().name() + "\" has no cap to move");
        return;
    }
    // An earlier move may still be running; without this, two tweens would write the cap's height
    // at once.
    platform::KillTweensOf(*cap);
    platform::LocalMoveY(cap->transform(), y, MOVE_DURATION);
}

void RobberyButton::SetMaterial(const std::string& material) {
    if (platform::Visual* look = _scene.renderer.Get()) look->SetMaterial(material);
}

void RobberyButton::Activate() {
    _active = true;
    MoveCap(BUTTON_ACTIVE_POS_Y);
}

void RobberyButton::Deactivate() {
    _active = false;
    MoveCap(BUTTON_DEACTIVE_POS_Y);
}

void RobberyButton::OnTriggerEnter(platform::Collider&) {
    if (!_active) return;
    SetMaterial(_scene.matDisabled);
    _isEnable = false;
}

void RobberyButton::OnTriggerExit(platform::Collider&) {
    if (!_active) return;
    SetMaterial(_scene.matEnabled);
    _isEnable = true;
}

void RobberyButton::Press() {
    if (!_active) return;
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
    if (platform::GameObject* cap = _scene.buttonTransform.Get()) {
        platform::KillTweensOf(*cap);
        platform::NewSequence(*this)
            .Append(platform::LocalMoveY(cap->transform(), BUTTON_DEACTIVE_POS_Y, PRESS_DOWN_DURATION)
                        .SetEase(platform::Ease::OutCirc))
            .Append(platform::LocalMoveY(cap->transform(), BUTTON_ACTIVE_POS_Y, PRESS_UP_DURATION))
            .OnComplete([] {
                // The hub is looked up when the sequence ends, as it may be gone by then.
                if (RobberyEventManager* hub = RobberyEventManager::Instance()) hub->ButtonPressed.Raise();
            });
    }
    SetMaterial(_scene.matPressed);
    // Cleared now, not when the 0.2 + 0.25 second sequence ends, so a second Press meanwhile
    // returns early and the button counts once.
    _active = false;
    _isEnable = false;
    if (!_scene.buttonTransform) {
        // Without a cap to animate the press still counts.
        platform::Log::Error("alarm button \"" + gameObject().name() + "\" has no cap to press");
        if (RobberyEventManager* hub = RobberyEventManager::Instance()) hub->ButtonPressed.Raise();
    }
}

}  // namespace desk
