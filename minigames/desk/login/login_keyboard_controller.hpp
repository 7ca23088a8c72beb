#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "minigames/desk/keypad/key_pad_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/layers.hpp"

namespace desk {

// The 3D keypad in front of the login computer: a touch that lands on one of its eleven keys
// (1 to 9, Clear, Enter; there is no 0) pushes the key in and reports it on the scene hub.
class LoginKeyboardController final : public platform::Component {
public:
    static constexpr const char* NUM_PAD_LAYER = "NumPad";
    static constexpr float RAYCAST_DISTANCE = 5.0f;
    static constexpr float BUTTON_PRESSED_DOWN_POS_Y = -0.005f;
    static constexpr float BUTTON_PRESSED_UP_POS_Y = 0.0f;
    static constexpr float BUTTON_PRESS_DURATION = 0.15f;
    static constexpr float BUTTON_RELEASE_DURATION = 0.1f;

    // Scene data: the key nodes, each with its hit shape on the "NumPad" layer.
    struct SceneData {
        std::array<platform::Ref<platform::GameObject>, 9> numPads;  // 1 to 9
        platform::Ref<platform::GameObject> numPadClear;
        platform::Ref<platform::GameObject> numPadEnter;
    };
    void SetSceneData(SceneData data);

    void Init();
    void OnTouchBegan(platform::Vec2 position);

    // The key a node stands for, if it is one of this keypad's.
    std::optional<KeyPadType> KeyOf(const platform::GameObject& node) const;
    bool listening() const { return _touchBegan.Active(); }

private:
    void PlayPressAnimation(platform::GameObject& key);

    SceneData _scene;
    std::vector<std::pair<platform::Ref<platform::GameObject>, KeyPadType>> _transformToKey;
    platform::LayerMask _numPadMask;
    platform::Subscription _touchBegan;
};

}  // namespace desk
