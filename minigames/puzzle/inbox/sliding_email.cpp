/*
 * Drives the row from pointer events and the frame update. A press fixes the drag's start; while
 * the finger is down, Update places the moving part and Drag keeps _state in step with the
 * threshold. Release reads that state to choose between sliding out, springing back and a hint,
 * and Step then plays the chosen motion frame by frame. The motions share the clock _t, so
 * whatever starts one sets it back to 0.
 */
#include "minigames/puzzle/inbox/sliding_email.hpp"

#include <algorithm>
#include <cmath>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/puzzle/inbox/inbox_easing.hpp"
#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace puzzle {

using platform::Color;

namespace {

// The input controller is asked first; without one the first touch is used, and 0 stands for no
// touch.
float FingerX() {
    if (const core::InputController* input = core::InputController::Instance()) return input->GetInputPosition().x;
    const auto& touches = platform::Input::touches();
    return touches.empty() ? 0.0f : touches.front().position.x;
}

void ReportDone(bool isSuccessful) {
    if (PatternEventManager* hub = PatternEventManager::Instance()) hub->EmailDone.Raise(isSuccessful);
}

}  // namespace

void SlidingEmail::Awake() {
    Selectable::Awake();
    // The row shows its own colours; a pressed tint would muddy them.
    SetColors(Color::White(), Color::White(), Color::White());
}

// The resting colour is white with zero alpha, so blending from it towards a side's colour fades
// in without passing through grey. Both icons stay hidden until a drag or a hint shows one.
void SlidingEmail::SetupColors(Color archive, Color remove) {
    _archiveColor = archive;
    _deleteColor = remove;
    _clearWhite = CLEAR_WHITE;
    SetBackground(Color::Clear());
    Show(_scene.trashIcon, false);
    Show(_scene.archiveIcon, false);
}

void SlidingEmail::Init(const std::string& picture, Color tint, const std::string& subject, const std::string& body,
                        bool phishing) {
    if (platform::Image* profile = _scene.profileImage.Get()) {
        profile->SetSprite(picture);
        profile->SetColor(tint);
    }
    if (platform::Text* t = _scene.subjectText.Get()) t->SetText(subject);
    if (platform::Text* t = _scene.bodyText.Get()) t->SetText(body);
    _isPhish = phishing;
}

// Clamping the fraction keeps a finger beyond the screen edge within the range. On a screen 1080
// wide with the default limits, 810 gives 0.75 and so -540 + 0.75 * 1080 = 270.
float SlidingEmail::Mapped(float screenX) const {
    const float f = std::clamp(screenX / static_cast<float>(platform::Screen::width()), 0.0f, 1.0f);
    return _scene.minX + f * (_scene.maxX - _scene.minX);
}

// Read from the moving part itself, not from a stored copy, so a motion that starts midway picks
// up the place the row is really in.
float SlidingEmail::offset() const {
    const platform::RectTransform* part = _scene.slidingEmail.Get();
    return part ? part->transform().localPosition().x : 0.0f;
}

void SlidingEmail::SetOffset(float x) {
    if (platform::RectTransform* part = _scene.slidingEmail.Get()) part->transform().SetLocalPosition({x, 0, 0});
}

Color SlidingEmail::Background() const {
    const platform::Image* bg = _scene.bgImage.Get();
    return bg ? bg->color() : Color::Clear();
}

void SlidingEmail::SetBackground(Color c) {
    if (platform::Image* bg = _scene.bgImage.Get()) bg->SetColor(c);
}

void SlidingEmail::Show(const platform::Ref<platform::RectTransform>& icon, bool on) {
    if (platform::RectTransform* rt = icon.Get()) rt->gameObject().SetActive(on);
}

// Covers a fraction of the way left, so repeated calls slow down as the icon nears its target; a
// fraction of 1 lands on it at once. Height is drawn to 0 in the same way, while depth is kept.
void SlidingEmail::MoveToward(const platform::Ref<platform::RectTransform>& icon, float x, float fraction) {
    platform::RectTransform* rt = icon.Get();
    if (!rt) return;
    platform::Transform& t = rt->transform();
    const platform::Vec3 at = t.localPosition();
    t.SetLocalPosition(at + (platform::Vec3(x, 0, at.z) - at) * fraction);
}

void SlidingEmail::OnPointerDown(const platform::PointerEvent& e) {
    // A row that is sliding out can't be caught again.
    if (_state == EmailState::Ending) return;
    // Stops a nudge or spring still under way; otherwise Step would move the part away from the
    // finger in the same frame.
    _motion = Motion::None;
    _isDragging = true;
    _dragStartPos = Mapped(e.position.x);
    SetBackground(_clearWhite);
}

void SlidingEmail::Update() {
    const float dt = platform::Time::deltaTime();
    // A press clears the motion, so while the finger holds the row the Step call below has nothing
    // to play.
    if (_isDragging && _state != EmailState::Ending) Drag(Mapped(FingerX()) - _dragStartPos);
    Step(dt);
}

// Places the row and derives everything else from the signed distance x: which icon shows, its
// size, the background and the state that release will act on.
void SlidingEmail::Drag(float x) {
    const float dt = platform::Time::deltaTime();
    SetOffset(x);
    // Zero counts as the left side, so a press that has not moved yet shows the trash icon.
    const bool archiveSide = x > 0;
    const float distance = std::abs(x);
    // The limit carries the sign of its side: with the defaults it is 405 to the right and -405 to
    // the left.
    const float limit = archiveSide ? THRESHOLD * _scene.maxX : THRESHOLD * _scene.minX;
    const auto& shown = archiveSide ? _scene.archiveIcon : _scene.trashIcon;
    Show(archiveSide ? _scene.trashIcon : _scene.archiveIcon, false);
    Show(shown, true);
    if (platform::RectTransform* icon = shown.Get()) {
        // Growth is complete after 10 units: a distance of 5 gives a scale of 1.15, and from 10 on
        // it stays at 1.3.
        const float s = 1 + ICON_GROWTH * std::min(distance / ICON_GROWTH_DISTANCE, 1.0f);
        icon->transform().SetLocalScale({s, s, 1});
    }
    // x and limit have the same sign, so the ratio is positive on both sides: -202.5 / -405 gives
    // half the delete colour. A zero limit would divide by zero and gives no tint instead.
    const float mix = limit != 0 ? std::clamp(x / limit, 0.0f, 1.0f) : 0.0f;
    SetBackground(platform::Lerp(_clearWhite, archiveSide ? _archiveColor : _deleteColor, mix));

    const bool past = archiveSide ? x > limit : x < limit;
    if (past) {
        // Past the threshold the icon trails the row by 500 units. The cap at 1 keeps a long frame
        // from carrying it beyond its target.
        MoveToward(shown, archiveSide ? x - ICON_FOLLOW_OFFSET : x + ICON_FOLLOW_OFFSET, std::min(ICON_FOLLOW_RATE * dt, 1.0f));
        // The threshold is felt once, as it is crossed.
        if (_state == EmailState::Idle) core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Medium);
        _state = archiveSide ? EmailState::ReadyToArchive : EmailState::ReadyToDelete;
    } else {
        // Pulling back under the threshold disarms the row, so release no longer archives or
        // deletes, and crossing again is felt again.
        _state = EmailState::Idle;
        MoveToward(shown, archiveSide ? -ICON_REST_OFFSET : ICON_REST_OFFSET, std::min(ICON_RETURN_RATE * dt, 1.0f));
    }
}

void SlidingEmail::OnPointerUp(const platform::PointerEvent&) {
    switch (_state) {
        case EmailState::Ending: return;
        case EmailState::ReadyToArchive:
        case EmailState::ReadyToDelete: {
            // Deleting is right for a phishing mail and archiving for any other: delete with
            // phishing compares true to true, archive with phishing false to true. It is worked
            // out first because both branches below overwrite _state.
            const bool right = (_state == EmailState::ReadyToDelete) == _isPhish;
            if (right) EndAnim();
            else ReturnToCenter(false);
            // Sent after the state has changed, so a listener that looks at the row finds it
            // Ending or Idle, no longer ready.
            ReportDone(right);
            return;
        }
        // Less than one unit off the centre counts as a tap and earns the hint; a longer drag that
        // stopped short just springs back.
        case EmailState::Idle: ReturnToCenter(std::abs(offset()) < TAP_DISTANCE); return;
    }
}

void SlidingEmail::ReturnToCenter(bool hint) {
    _isDragging = false;
    // At rest again: a later tap or release must not act on the state it had when let go.
    _state = EmailState::Idle;
    if (hint) {
        Show(_isPhish ? _scene.archiveIcon : _scene.trashIcon, false);
        Show(_isPhish ? _scene.trashIcon : _scene.archiveIcon, true);
        // The nudge goes the way the correct drag would, left for phishing, with the icon that
        // drag would show.
        _hintDirection = _isPhish ? -1.0f : 1.0f;
        _motion = Motion::Nudge;
        _t = 0;
        return;
    }
    StartSpring();
}

// Keeps the place and colour at the start, since Step blends from these fixed values and not from
// the last frame's. It serves both a release and the end of a nudge.
void SlidingEmail::StartSpring() {
    _motion = Motion::Spring;
    _t = 0;
    _springFrom = offset();
    _springFromColor = Background();
}

void SlidingEmail::EndAnim() {
    _isDragging = false;
    _state = EmailState::Ending;
    _motion = Motion::SlideOut;
    _t = 0;
    // The row leaves by the side it was let go on.
    _slideDirection = offset() >= 0 ? 1.0f : -1.0f;
    // The full height is kept because every frame of the slide scales it afresh; scaling the
    // current height would compound the shrinking.
    _startHeight = platform::RectTransform::Of(gameObject()).size().y;
}

void SlidingEmail::Step(float dt) {
    switch (_motion) {
        case Motion::None: return;
        case Motion::Nudge: {
            // At a rate of 5 the nudge takes a fifth of a second, then hands over to the spring.
            _t = std::min(_t + HINT_RATE * dt, 1.0f);
            SetOffset(_hintDirection * HINT_NUDGE * inbox_easing::QuadraticOut(_t));
            if (_t >= 1) StartSpring();
            return;
        }
        case Motion::Spring: {
            _t = std::min(_t + SPRING_RATE * dt, 1.0f);
            // Where the elastic easing rises above 1 the factor turns negative, and the row swings
            // across the centre before it settles.
            SetOffset(_springFrom * (1 - inbox_easing::ElasticOut(_t)));
            // The colour follows plain time, not the easing, so it fades evenly while the row
            // swings.
            SetBackground(platform::Lerp(_springFromColor, _clearWhite, std::clamp(_t, 0.0f, 1.0f)));
            if (_t >= 1) _motion = Motion::None;
            return;
        }
        case Motion::SlideOut: {
            // Here _t counts seconds: the slide lasts one second and covers about 1800 units.
            _t += dt;
            const float x = offset() + _slideDirection * SLIDE_OUT_SPEED * dt;
            SetOffset(x);
            // At 60 frames a second 356 / 60 is well above 1, so the cap makes the icons keep
            // their distance from the row without lag.
            const float fraction = std::min(ICON_RETURN_RATE * dt, 1.0f);
            MoveToward(_scene.archiveIcon, x - ICON_FOLLOW_OFFSET, fraction);
            MoveToward(_scene.trashIcon, x + ICON_FOLLOW_OFFSET, fraction);
            const float shrink = std::clamp(inbox_easing::ExponentialOut(std::min(_t, 1.0f)), 0.0f, 1.0f);
            platform::RectTransform::Of(gameObject())
                .SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, _startHeight * (1 - shrink));
            if (_t >= 1) {
                _motion = Motion::None;
                // Done last, when nothing below needs the row any more.
                gameObject().world().Destroy(gameObject());
            }
            return;
        }
    }
}

}  // namespace puzzle
