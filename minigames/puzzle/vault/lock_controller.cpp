/*
 * Runs a vault lock whose rings are turned by vertical swipes until their digits match a passcode,
 * after which a door button has to be pressed. Start zeroes the digits and draws the passcode, and
 * Init subscribes to input. A touch picks a ring, a swipe turns it, and the end of the turn
 * compares the codes. Once solved, the ring listeners give way to one for the button, whose press
 * blinks it and then raises DoorUnlocked. _isLockReady admits one turn at a time.
 */
#include "minigames/puzzle/vault/lock_controller.hpp"

#include <algorithm>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/vault/vault_unlock_event_manager.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/random/random.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace puzzle {

using core::HapticFeedbackManager;
using core::ImpactType;
using core::SwipeDirection;

std::vector<int> LockController::GetRandomCode(int ringCount) {
    std::vector<int> code;
    for (int i = 0; i < ringCount; ++i) code.push_back(platform::Random::Range(0, DIGITS));
    return code;
}

std::string LockController::CodeText(const std::vector<int>& code) {
    std::string text = CODE_TEXT_PREFIX;
    // Works for single digits only: 3, 0, 7 are appended as "307".
    for (int digit : code) text += static_cast<char>('0' + digit);
    return text;
}

void LockController::Start() {
    // -1 means that no ring is held.
    _activeRingIndex = -1;
    SetButtonColor(BUTTON_IDLE);
    if (_scene.rings.empty()) platform::Log::Error("lock \"" + gameObject().name() + "\" has no rings");
    _currentCode.assign(_scene.rings.size(), 0);
    // A lock that opened as it stands would be no puzzle.
    do {
        // Drawn again while it equals the all-zero starting digits. With no rings both codes are
        // empty and always equal, so the loop condition tests for rings first to avoid running
        // forever.
        _passcode = GetRandomCode(ringCount());
    } while (!_scene.rings.empty() && _passcode == _currentCode);
    SetCodeText();
}

void LockController::OnDestroy() {
    // The listeners capture a plain this, so they must be dropped before the lock goes away.
    _swipe.Reset();
    _touchBegan.Reset();
    _touchEnded.Reset();
    _unlockButton.Reset();
}

// Fits the code to the rings: with three rings, {5} becomes {5, 0, 0}, and extra digits are cut
// off. Call it after Start, which would replace the passcode with a random one.
void LockController::SetPasscode(std::vector<int> code) {
    code.resize(_scene.rings.size(), 0);
    for (int& digit : code) digit = std::clamp(digit, 0, DIGITS - 1);
    _passcode = std::move(code);
    SetCodeText();
}

void LockController::SetCodeText() {
    if (platform::Visual* text = _scene.codeText.Get()) text->SetLabel(CodeText(_passcode));
    else platform::Log::Error("lock \"" + gameObject().name() + "\" has no code text to write its code on");
}

void LockController::Init() {
    _isLockReady = true;
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("vault lock found no input controller: its rings cannot be turned");
        return;
    }
    _swipe = input->Swipe.Add([this](SwipeDirection d) { OnSwipe(d); });
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { ChangeActiveRing(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnTouchEnded(p); });
}

// Returns the nearest object hit on the given layer, or null. The mask keeps colliders on other
// layers from blocking the ray.
platform::GameObject* LockController::Pick(platform::Vec2 screenPosition, const char* layer) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Error("vault lock: no main camera to pick with");
        return nullptr;
    }
    platform::RaycastHit hit;
    const platform::LayerMask mask = platform::LayerMask::GetMask({layer});
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(screenPosition), RAYCAST_DISTANCE, mask, &hit))
        return nullptr;
    return hit.gameObject();
}

void LockController::ChangeActiveRing(platform::Vec2 screenPosition) {
    platform::GameObject* hit = Pick(screenPosition, RING_LAYER);
    if (!hit) return;
    // Cleared before the search, so an object on the ring layer that is not in the list leaves no
    // ring selected and later swipes do nothing.
    _activeRingIndex = -1;
    for (std::size_t i = 0; i < _scene.rings.size(); ++i)
        if (_scene.rings[i].Get() == hit) _activeRingIndex = static_cast<int>(i);
    HapticFeedbackManager::SetHapticImpact(ImpactType::Soft);
}

// Lifting the finger lets go of the ring, so a swipe turns it only if it is reported before the
// touch ends.
void LockController::OnTouchEnded(platform::Vec2) { _activeRingIndex = -1; }

void LockController::OnSwipe(SwipeDirection direction) {
    if (direction == SwipeDirection::Up || direction == SwipeDirection::Down) RotateActiveRing(direction);
}

void LockController::UpdateCode(SwipeDirection direction) {
    int& digit = _currentCode[static_cast<std::size_t>(_activeRingIndex)];
    // Adding DIGITS - 1 steps back by one without going negative: 0 becomes DIGITS - 1. Swiping
    // down from DIGITS - 1 wraps to 0.
    digit = (digit + (direction == SwipeDirection::Down ? 1 : DIGITS - 1)) % DIGITS;
}

void LockController::RotateActiveRing(SwipeDirection direction) {
    // A swipe during a turn is dropped, not queued. The range test also keeps the index valid for
    // UpdateCode.
    if (!_isLockReady || _activeRingIndex < 0 || _activeRingIndex >= ringCount()) return;
    platform::GameObject* ring = _scene.rings[static_cast<std::size_t>(_activeRingIndex)].Get();
    if (!ring) {
        platform::Log::Error("vault lock: ring " + std::to_string(_activeRingIndex) + " is gone");
        return;
    }
    _isLockReady = false;
    // The digit changes at once, but it is compared with the passcode only when the ring has
    // finished turning.
    UpdateCode(direction);
    HapticFeedbackManager::SetHapticImpact(ImpactType::Heavy);
    const float degrees = direction == SwipeDirection::Down ? -ROTATE_DEGREE : ROTATE_DEGREE;
    platform::Transform& t = ring->transform();
    // The target builds on the current rotation, which is exact only because no other turn is
    // running; starting midway would leave the ring out of step with its digit.
    const platform::Quat end = t.localRotation() * platform::AngleAxis(degrees, AXIS_Z);
    // The tween runs on the ring and may finish after the lock is gone, so its callback checks a
    // Ref.
    platform::Ref<LockController> self = this;
    platform::LocalRotateQuaternion(t, end, ROTATE_DURATION).OnComplete([self] {
        if (LockController* lock = self.Get()) lock->OnRotateRingCompleted();
    });
}

// An empty passcode never unlocks, even though it equals the empty digits of a lock without rings.
bool LockController::CheckForUnlock() const { return !_passcode.empty() && _currentCode == _passcode; }

void LockController::OnRotateRingCompleted() {
    // Each turn needs a new touch; a ring picked while this one was turning is let go as well.
    _activeRingIndex = -1;
    // On success the ready flag stays false, so the rings remain locked in the solved position.
    if (CheckForUnlock()) OnCodeSolved();
    else _isLockReady = true;
}

platform::Material* LockController::ButtonMaterial() const {
    return platform::MaterialLibrary::Instance().Find(_scene.buttonMaterial);
}

void LockController::SetButtonColor(const platform::Color& color) {
    if (auto* material = ButtonMaterial()) {
        // A colour tween still running would overwrite the new colour on its next step.
        platform::KillTweensOf(*material);
        material->SetColor(color);
    } else {
        platform::Log::Error("vault lock: no door button material \"" + _scene.buttonMaterial + "\"");
    }
}

namespace {

platform::Tween ColorTo(platform::Material& material, const platform::Color& end, float duration) {
    platform::Material* m = &material;  // the tween dies with its target
    return platform::To(
        material, [m] { return m->color(); }, [m](const platform::Color& c) { m->SetColor(c); }, end, duration);
}

}  // namespace

void LockController::OnCodeSolved() {
    _isLockReady = false;
    _solved = true;
    if (platform::Visual* text = _scene.buttonText.Get()) text->SetLabel(PRESS_TEXT);
    if (auto* material = ButtonMaterial()) {
        platform::KillTweensOf(*material);
        ColorTo(*material, BUTTON_SOLVED, BUTTON_COLOR_DURATION);
    }
    HapticFeedbackManager::SetHapticImpact(ImpactType::Success);
    if (core::InputController* input = core::InputController::Instance())
        _unlockButton = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBeganUnlockButton(p); });
    // Ring input ends here; from now on only the door button listens for touches.
    _swipe.Reset();
    _touchBegan.Reset();
    _touchEnded.Reset();
}

void LockController::OnTouchBeganUnlockButton(platform::Vec2 screenPosition) {
    if (Pick(screenPosition, DOOR_BUTTON_LAYER)) OnDoorUnlocked();
}

void LockController::OnDoorUnlocked() {
    // Dropped first, so a second touch during the blink cannot raise DoorUnlocked again.
    _unlockButton.Reset();
    HapticFeedbackManager::SetHapticImpact(ImpactType::Soft);
    auto raise = [] {
        if (VaultUnlockEventManager* hub = VaultUnlockEventManager::Instance()) hub->DoorUnlocked.Raise();
        else platform::Log::Error("vault lock found no vault event manager to tell the door is unlocked");
    };
    auto* material = ButtonMaterial();
    // With no material there is no blink to wait for, so the event is raised at once and the door
    // can still open.
    if (!material) {
        raise();
        return;
    }
    // The blink starts from wherever the green fade has got to.
    platform::KillTweensOf(*material);
    platform::Ref<LockController> self = this;
    platform::NewSequence(*this)
        .Append(ColorTo(*material, BUTTON_BLINK_LOW, BLINK_DOWN_DURATION))
        .Append(ColorTo(*material, BUTTON_SOLVED, BLINK_UP_DURATION))
        .OnComplete([self, raise] {
            // If the lock was destroyed during the blink, nothing is raised.
            if (self) raise();
        });
}

}  // namespace puzzle
