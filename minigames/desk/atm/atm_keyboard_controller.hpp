#pragma once
#include <utility>
#include <vector>

#include "minigames/desk/keypad/key_pad_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/layers.hpp"
#include "platform/tween/tween.hpp"

namespace platform {
class Collider;
class Material;
}  // namespace platform

namespace desk {

// The machine's 3D keypad: a touch on a key presses it in and tells the hub which key it was.
// Enter is grey and cannot be hit until the entry on the screen is full.
class ATMKeyboardController final : public platform::Component {
public:
    static constexpr const char* NUM_PAD_LAYER = "NumPad";
    static constexpr float RAY_LENGTH = 10;
    static constexpr float BUTTON_PRESSED_DOWN_POS_Y = -0.005f;
    static constexpr float BUTTON_PRESSED_UP_POS_Y = 0;
    static constexpr float PRESS_DOWN_DURATION = 0.15f;
    static constexpr float PRESS_UP_DURATION = 0.1f;
    static constexpr platform::Color ENTER_DISABLED{0.43f, 0.43f, 0.43f, 1};
    static constexpr platform::Color ENTER_ENABLED{0.7f, 0.7f, 0.7f, 1};
    static constexpr float ENTER_ENABLE_DURATION = 0.5f;

    struct SceneData {
        // The eleven keys: 1 to 9, Clear and Enter.
        std::vector<std::pair<platform::Ref<platform::GameObject>, KeyPadType>> keys;
        platform::Ref<platform::Material> matEnter;
        platform::Ref<platform::Collider> colliderEnter;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init();
    void EnableEnterKey();
    void DisableEnterKey();
    void OnTouchBegan(platform::Vec2 position);

    // The key of a node, or none for a node that is not a key.
    const KeyPadType* KeyOf(const platform::GameObject& node) const;
    bool enterEnabled() const;

protected:
    void OnDestroy() override { _touchBegan.Reset(); }

private:
    void Press(platform::GameObject& key);

    SceneData _scene;
    std::vector<std::pair<platform::Ref<platform::GameObject>, KeyPadType>> _transformToKey;
    platform::LayerMask _numPadMask;
    platform::Tween _enterColour;
    platform::Subscription _touchBegan;
};

}  // namespace desk
