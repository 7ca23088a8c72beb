#pragma once
#include <string>
#include <vector>

#include "minigames/puzzle/pattern/pattern.hpp"
#include "minigames/puzzle/pattern/pattern_item.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_raycaster.hpp"

namespace platform {
class Canvas;
class GameObject;
class Graphic;
}  // namespace platform

namespace puzzle {

// Draws the unlock stroke: from a lit dot the finger lights neighbouring dots one by one,
// a bar joining each to the next, and steps back by returning to the previous dot. Lifting
// the finger unlights the stroke down to its start dot.
class PatternController final : public platform::Component {
public:
    static constexpr const char* KEY_PATTERN_INDEX = "PatternIndex";
    static constexpr int DEFAULT_PATTERN_INDEX = -1;
    // Below these a direction or an angle is taken as none.
    static constexpr float MIN_BRIDGE_LENGTH = 1e-5f;
    static constexpr float MIN_ANGLE_PRODUCT = 1e-15f;

    // Scene data.
    struct SceneData {
        std::vector<std::string> patterns;  // template paths, used in turn
        platform::Ref<platform::Canvas> canvasScaler;
        std::string bridgePool;  // template path of the bars
        platform::Ref<platform::GameObject> bridgeParent;
        platform::Ref<platform::GameObject> patternParent;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    // Loads the next pattern and starts listening to the finger.
    void Init();
    void LoadPattern();

    void OnTouchBegan(platform::Vec2 position);
    void OnTouchMoved(platform::Vec2 position);
    void OnTouchEnded(platform::Vec2 position);

    Pattern* pattern() const { return _pattern.Get(); }
    PatternItem* currentPatternItem() const { return _currentPatternItem.Get(); }
    int fixedBridgeCount() const { return static_cast<int>(_bridgeStack.size()); }
    platform::RectTransform* currentBridge() const { return _currentBridge.Get(); }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    // The dot under a screen point: only the topmost interface element counts.
    PatternItem* DotUnder(platform::Vec2 position);
    void Connect(PatternItem& dot);
    void Disconnect();
    void CreateBridge(PatternItem& dot);
    void UpdateBridge(platform::Vec3 target);
    void ConnectBridge(PatternItem& dot);
    void ReturnBridge(platform::Ref<platform::RectTransform>& bar);
    void ResetStroke();

    SceneData _scene;
    platform::UiRaycaster::Scratch _raycastScratch;
    std::vector<platform::Graphic*> _raycastResults;  // empty between casts
    platform::Ref<PatternItem> _currentPatternItem;
    platform::Ref<platform::RectTransform> _currentBridge;
    std::vector<platform::Ref<PatternItem>> _patternStack;
    std::vector<platform::Ref<platform::RectTransform>> _bridgeStack;
    platform::Ref<Pattern> _pattern;
    platform::Subscriptions _subscriptions;
};

}  // namespace puzzle
