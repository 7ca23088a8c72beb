#pragma once
#include <string>
#include <vector>

#include "core/input/swipe_direction.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class GameObject;
class Material;
class Visual;
}  // namespace platform

namespace puzzle {

// The vault's combination lock: number rings turned one digit per swipe until they show the
// code written on the lock, then a door button that lights up green and opens the vault.
// Each turn needs a fresh touch on a ring followed by a vertical swipe.
class LockController final : public platform::Component {
public:
    static constexpr float ROTATE_DEGREE = 36;
    static constexpr float ROTATE_DURATION = 0.1f;
    static constexpr float RAYCAST_DISTANCE = 10;
    static constexpr float BUTTON_COLOR_DURATION = 0.3f;
    static constexpr float BLINK_DOWN_DURATION = 0.2f;
    static constexpr float BLINK_UP_DURATION = 0.15f;
    static constexpr int DIGITS = 10;
    static constexpr const char* RING_LAYER = "LockRing";
    static constexpr const char* DOOR_BUTTON_LAYER = "DoorButton";
    static constexpr const char* CODE_TEXT_PREFIX = "CODE = ";
    static constexpr const char* PRESS_TEXT = "PRESS";
    static constexpr platform::Vec3 AXIS_Z{0, 0, 1};
    static constexpr platform::Color BUTTON_IDLE{1, 0, 0, 1};
    static constexpr platform::Color BUTTON_SOLVED{0, 1, 0, 1};
    static constexpr platform::Color BUTTON_BLINK_LOW{0, 0.25f, 0, 0.25f};

    // Scene data: the rings in code order, the door button's material, the written code and
    // the text on the door button.
    struct SceneData {
        std::vector<platform::Ref<platform::GameObject>> rings;
        std::string buttonMaterial;
        platform::Ref<platform::Visual> codeText;
        platform::Ref<platform::Visual> buttonText;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    // One independent digit per ring.
    static std::vector<int> GetRandomCode(int ringCount);
    // "CODE = " and the digits without separators.
    static std::string CodeText(const std::vector<int>& code);

    // The lock becomes playable and listens to the touches and swipes.
    void Init();
    void ChangeActiveRing(platform::Vec2 screenPosition);
    void OnTouchEnded(platform::Vec2 position);
    void OnSwipe(core::SwipeDirection direction);
    void RotateActiveRing(core::SwipeDirection direction);
    void OnCodeSolved();
    void OnTouchBeganUnlockButton(platform::Vec2 screenPosition);
    void OnDoorUnlocked();
    // The code to dial; the lock draws one when it starts.
    void SetPasscode(std::vector<int> code);

    int ringCount() const { return static_cast<int>(_scene.rings.size()); }
    const std::vector<int>& currentCode() const { return _currentCode; }
    const std::vector<int>& passcode() const { return _passcode; }
    int activeRingIndex() const { return _activeRingIndex; }
    bool isLockReady() const { return _isLockReady; }
    bool solved() const { return _solved; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetCodeText();
    void UpdateCode(core::SwipeDirection direction);
    void OnRotateRingCompleted();
    bool CheckForUnlock() const;
    void SetButtonColor(const platform::Color& color);
    platform::Material* ButtonMaterial() const;
    // The object a touch hits on the layer, within reach; null for none.
    static platform::GameObject* Pick(platform::Vec2 screenPosition, const char* layer);

    SceneData _scene;
    int _activeRingIndex = -1;
    bool _isLockReady = false;
    bool _solved = false;
    std::vector<int> _currentCode;
    std::vector<int> _passcode;
    platform::Subscription _swipe;
    platform::Subscription _touchBegan;
    platform::Subscription _touchEnded;
    platform::Subscription _unlockButton;
};

}  // namespace puzzle
