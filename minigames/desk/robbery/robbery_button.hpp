#pragma once
#include <string>

#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Collider;
class GameObject;
class Visual;
}  // namespace platform

namespace desk {

// One silent-alarm button set into the desk. It rises when its turn comes and may be pressed
// only while no other volume (the robber's watchful gaze) lies over it: a volume entering it
// disables it, one leaving enables it, so a raised button becomes pressable only once the
// gaze has passed over it and gone.
class RobberyButton final : public platform::Component {
public:
    static constexpr float BUTTON_ACTIVE_POS_Y = 0.14f;
    static constexpr float BUTTON_DEACTIVE_POS_Y = 0.01f;
    static constexpr float MOVE_DURATION = 0.25f;
    static constexpr float PRESS_DOWN_DURATION = 0.2f;
    static constexpr float PRESS_UP_DURATION = 0.25f;
    static constexpr const char* LAYER = "SOSButton";

    // Scene data: the moving cap, its look and the three materials it wears.
    struct SceneData {
        platform::Ref<platform::GameObject> buttonTransform;
        platform::Ref<platform::Visual> renderer;
        std::string matEnabled;
        std::string matDisabled;
        std::string matPressed;
    };
    explicit RobberyButton(SceneData data) : _scene(std::move(data)) {}

    void Activate();
    void Deactivate();
    // Only while raised; the enabled state is not looked at again here.
    void Press();

    bool IsEnable() const { return _isEnable; }
    bool active() const { return _active; }

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void MoveCap(float y);
    void SetMaterial(const std::string& material);

    SceneData _scene;
    bool _active = false;
    bool _isEnable = false;
};

}  // namespace desk
