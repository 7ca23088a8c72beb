#pragma once
#include <vector>

#include "minigames/puzzle/coinsort/collectible_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Button;
class Camera;
class GameObject;
class RectTransform;
}  // namespace platform

namespace puzzle {

// The Coin sort interface: a button per coin kind of the bowl (the selected one highlighted)
// and the hold area that switches the tube's suction on while it is held.
class CoinSortUIController final : public platform::Component {
public:
    static constexpr float WIDE_SCREEN_ASPECT = 0.7f;
    static constexpr float WIDE_SCREEN_SCALE = 0.75f;
    static constexpr float WIDE_SCREEN_Y = -520.0f;

    struct SceneData {
        platform::Ref<platform::Button> buttonSilver, buttonGold, buttonEuro, buttonYen;
        platform::Ref<platform::GameObject> highlightSilver, highlightGold, highlightEuro, highlightYen;
        platform::Ref<platform::RectTransform> buttonsParent;
        platform::Ref<platform::Button> holdArea;
        platform::Ref<platform::Camera> mainCamera;
        float buttonSpacing = 0;  // between the centres of the shown kind buttons
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init(const std::vector<CollectibleType>& kinds);
    // Clicks one of the shown kind buttons, drawn among those only.
    void PressRandomButton();
    void OnKindButtonClicked(CollectibleType kind);
    void OnVacuumButtonPointerDown();
    void OnVacuumButtonPointerUp();
    // On a screen at least as wide as WIDE_SCREEN_ASPECT (width / height) the kind buttons
    // shrink and sit higher; Init applies the main camera's.
    void ApplyScreenShape(float aspect);

    platform::Button* ButtonOf(CollectibleType kind) const;
    platform::GameObject* HighlightOf(CollectibleType kind) const;

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    static bool InputEnabled();

    SceneData _scene;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
