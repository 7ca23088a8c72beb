/*
 * Joins two paths of input. Each Update first lets the swipe detector look at the frame, whose
 * swipes come back through the static SwipeDetector::OnSwipe to the handler here, and then raises
 * the touch events from the first touch. SetSkipInput silences both paths, while DisableInput
 * silences only the touch events. Reset runs at each LoadingSceneStarted, so a scene has to add
 * its listeners after that event.
 */
#include "core/input/input_controller.hpp"

#include "core/events/event_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"

namespace core {

void InputController::SingletonAwake() {
    // A detector already on the object is kept with its settings; one is added only when there is
    // none.
    SwipeDetector* detector = gameObject().GetComponent<SwipeDetector>();
    if (!detector) detector = &gameObject().AddComponent<SwipeDetector>();
    _swipeDetector = detector;
    _subscriptions += SwipeDetector::OnSwipe.Add([this](const SwipeData& data) { OnSwipe(data); });
    // Listeners belong to their scene: drop them whenever a load begins, even one the game
    // flow did not start itself.
    _subscriptions += EventManager::Instance().LoadingSceneStarted.Add([this] { Reset(); });
}

void InputController::Reset() {
    Touch.Clear();
    TouchBegan.Clear();
    TouchMoved.Clear();
    TouchEnded.Clear();
    Swipe.Clear();
    SwipeWithData.Clear();
    if (SwipeDetector* detector = _swipeDetector.Get()) detector->RestoreDefaults();
}

platform::Vec2 InputController::GetInputPosition() const {
    const auto& touches = platform::Input::touches();
    return touches.empty() ? platform::Vec2{0, 0} : touches.front().position;
}

void InputController::OnSwipe(const SwipeData& data) {
    if (_skipInput) return;
    Swipe.Raise(data.Direction);
    SwipeWithData.Raise(data);
}

void InputController::Update() {
    // Swipes first: a swipe detected on release must reach its listeners before TouchEnded.
    if (SwipeDetector* detector = _swipeDetector.Get(); detector && detector->isActiveAndEnabled())
        detector->DetectThisFrame();

    if (!_isInputEnabled || _skipInput) return;
    const auto& touches = platform::Input::touches();
    if (touches.empty()) return;
    // Copied, so the phase and position used below stay the same whatever the Touch listeners do.
    const platform::Touch first = touches.front();
    Touch.Raise(first.position);
    switch (first.phase) {
        case platform::TouchPhase::Began: TouchBegan.Raise(first.position); break;
        case platform::TouchPhase::Moved: TouchMoved.Raise(first.position); break;
        case platform::TouchPhase::Ended: TouchEnded.Raise(first.position); break;
        default: break;
    }
}

}  // namespace core
