#pragma once
#include <string>
#include <vector>

#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Slider;
}

namespace desk {

// The progress bar of the Sign documents scene: a numbered dot per document along the bar,
// the last at its end; each signature fills the bar a step and turns the next dot green.
class SignDocsUIController final : public platform::Component {
public:
    static constexpr float BAR_DURATION = 0.5f;
    static constexpr float DOT_COLOUR_DURATION = 0.2f;
    static constexpr float DOT_SCALE_DURATION = 0.5f;
    static constexpr float DOT_SIGNED_SCALE = 0.8f;
    static constexpr platform::Color DOT_SIGNED_COLOUR{0, 1, 0, 1};

    // Scene data.
    struct SceneData {
        platform::Ref<platform::Slider> progressBar;
        // The resource path of a dot: an image with a text child.
        std::string dotTemplate;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void Init(int docCount);
    // Fills the bar to `value` (0 to 1); then the next dot shows its document signed.
    void UpdateBar(float value);

    int currentDotIndex() const { return _currentDotIndex; }
    const std::vector<platform::Ref<platform::GameObject>>& dots() const { return _dots; }

private:
    void MarkNextDot();

    SceneData _scene;
    int _currentDotIndex = 0;
    float _sliderWidth = 0;
    std::vector<platform::Ref<platform::GameObject>> _dots;
};

}  // namespace desk
