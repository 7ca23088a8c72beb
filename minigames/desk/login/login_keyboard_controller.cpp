/*
 * Turns touches on the 3D keypad into key events. Init pairs each key node with its key type, from
 * the scene data set before it, and then listens for touches. A touch becomes a ray through the
 * main camera, the node it hits is looked up among the pairs, and a match is animated and raised
 * on the scene hub.
 */
#include "minigames/desk/login/login_keyboard_controller.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/login/login_event_manager.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {

void LoginKeyboardController::SetSceneData(SceneData data) { _scene = std::move(data); }

void LoginKeyboardController::Init() {
    // Emptied first so that a repeated Init does not list the keys twice.
    _transformToKey.clear();
    // Relies on the digits being consecutive in KeyPadType: index 0 gives Number1 and index 8
    // gives Number1 + 8.
    for (std::size_t i = 0; i < _scene.numPads.size(); ++i)
        _transformToKey.emplace_back(_scene.numPads[i], static_cast<KeyPadType>(static_cast<int>(KeyPadType::Number1) + static_cast<int>(i)));
    _transformToKey.emplace_back(_scene.numPadClear, KeyPadType::Clear);
    _transformToKey.emplace_back(_scene.numPadEnter, KeyPadType::Enter);
    for (const auto& [node, key] : _transformToKey)
        if (!node) platform::Log::Error("login keypad is missing the key " + std::to_string(static_cast<int>(key)));
    _numPadMask = platform::LayerMask::GetMask({NUM_PAD_LAYER});
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("login keypad found no input controller");
        return;
    }
    // Connected last, when the key list and the layer mask that OnTouchBegan uses are ready.
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnTouchBegan(p); });
}

// Matches by the node's address, so the collider has to sit on the key node itself and not on a
// child. A missing key in the list is null and matches nothing.
std::optional<KeyPadType> LoginKeyboardController::KeyOf(const platform::GameObject& node) const {
    for (const auto& [key, type] : _transformToKey)
        if (key.Get() == &node) return type;
    return std::nullopt;
}

void LoginKeyboardController::OnTouchBegan(platform::Vec2 position) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Error("login keypad: no main camera to find the keys with");
        return;
    }
    platform::RaycastHit hit;
    // A touch that misses the keypad layer is ordinary and ends silently; only a hit on a node
    // that is not a key is logged.
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(position), RAYCAST_DISTANCE, _numPadMask, &hit)) return;
    platform::GameObject* node = hit.gameObject();
    const std::optional<KeyPadType> key = node ? KeyOf(*node) : std::nullopt;
    if (!key) {
        platform::Log::Warning("login keypad: \"" + (node ? node->name() : std::string("?")) +
                               "\" is on the keypad layer but is not one of its keys");
        return;
    }
    PlayPressAnimation(*node);
    if (LoginEventManager* hub = LoginEventManager::Instance()) hub->KeyPadButtonPressed.Raise(*key);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
}

void LoginKeyboardController::PlayPressAnimation(platform::GameObject& key) {
    // A key hit again mid-press starts its press afresh from where it is.
    platform::KillTweensOf(key);
    // Both targets are absolute local heights, so a press cut short still ends at 0, but a key
    // must also rest at 0. A full press takes 0.15 s down and 0.1 s up.
    platform::NewSequence(key)
        .Append(platform::LocalMoveY(key.transform(), BUTTON_PRESSED_DOWN_POS_Y, BUTTON_PRESS_DURATION))
        .Append(platform::LocalMoveY(key.transform(), BUTTON_PRESSED_UP_POS_Y, BUTTON_RELEASE_DURATION));
}

}  // namespace desk
