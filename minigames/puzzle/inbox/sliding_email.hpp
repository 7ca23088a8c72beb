#pragma once
#include <string>

#include "minigames/puzzle/inbox/email_state.hpp"
#include "platform/math/math.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace puzzle {

// One row of the inbox. Dragged right past the threshold it is ready to archive, left past
// it ready to delete; released there it reports whether that was right and slides away, or
// springs back when it was wrong. A tap nudges it the right way as a hint.
class SlidingEmail final : public platform::Selectable {
public:
    static constexpr float ICON_REST_OFFSET = 375;
    static constexpr float ICON_FOLLOW_OFFSET = 500;
    static constexpr float THRESHOLD = 0.75f;
    static constexpr float SLIDE_OUT_SPEED = 1800;
    static constexpr float ICON_GROWTH = 0.3f;
    static constexpr float ICON_GROWTH_DISTANCE = 10;
    static constexpr float ICON_FOLLOW_RATE = 20;
    static constexpr float ICON_RETURN_RATE = 356;
    static constexpr float HINT_NUDGE = 5;
    static constexpr float HINT_RATE = 5;
    static constexpr float SPRING_RATE = 2;
    static constexpr float TAP_DISTANCE = 1;
    static constexpr platform::Color CLEAR_WHITE{1, 1, 1, 0};

    // Scene data of the row template.
    struct SceneData {
        platform::Ref<platform::Image> profileImage;
        platform::Ref<platform::Image> bgImage;
        platform::Ref<platform::Text> subjectText;
        platform::Ref<platform::Text> bodyText;
        platform::Ref<platform::RectTransform> slidingEmail;
        platform::Ref<platform::RectTransform> trashIcon;
        platform::Ref<platform::RectTransform> archiveIcon;
        float minX = -540;
        float maxX = 540;
    };
    void SetSceneData(SceneData data) { _scene = std::move(data); }

    void SetupColors(platform::Color archive, platform::Color remove);
    void Init(const std::string& picture, platform::Color tint, const std::string& subject, const std::string& body,
              bool phishing);

    EmailState state() const { return _state; }
    bool isPhish() const { return _isPhish; }
    bool isDragging() const { return _isDragging; }
    // How far the moving part is off the centre.
    float offset() const;
    bool sliding() const { return _motion != Motion::None; }

protected:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const platform::PointerEvent& e) override;
    void OnPointerUp(const platform::PointerEvent& e) override;

private:
    enum class Motion { None, Nudge, Spring, SlideOut };

    // The full screen width mapped onto [minX, maxX].
    float Mapped(float screenX) const;
    void Drag(float x);
    void ReturnToCenter(bool hint);
    void EndAnim();
    void StartSpring();
    void Step(float dt);
    void SetOffset(float x);
    void SetBackground(platform::Color c);
    platform::Color Background() const;
    static void Show(const platform::Ref<platform::RectTransform>& icon, bool on);
    static void MoveToward(const platform::Ref<platform::RectTransform>& icon, float x, float fraction);

    SceneData _scene;
    float _dragStartPos = 0;
    platform::Color _archiveColor = platform::Color::Green();
    platform::Color _deleteColor = platform::Color::Red();
    platform::Color _clearWhite = CLEAR_WHITE;
    EmailState _state = EmailState::Idle;
    bool _isDragging = false;
    bool _isPhish = false;

    Motion _motion = Motion::None;
    float _t = 0;
    float _springFrom = 0;
    platform::Color _springFromColor = CLEAR_WHITE;
    float _hintDirection = 1;
    float _slideDirection = 1;
    float _startHeight = 0;
};

}  // namespace puzzle
