#pragma once
#include "core/helpers/singleton.hpp"
#include "core/input/clearable_event.hpp"
#include "core/input/swipe_data.hpp"
#include "core/input/swipe_detector.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/object.hpp"

namespace core {

// Turns the platform's touches into the few events the scenes play on. Only the first touch
// drives the touch events; swipes come from the swipe detector, which looks at every finger.
class InputController final : public PersistentSingleton<InputController> {
public:
    ClearableEvent<platform::Vec2> Touch;  // every frame a finger is down, whatever its phase
    ClearableEvent<platform::Vec2> TouchBegan;
    ClearableEvent<platform::Vec2> TouchMoved;
    ClearableEvent<platform::Vec2> TouchEnded;
    ClearableEvent<SwipeDirection> Swipe;
    ClearableEvent<const SwipeData&> SwipeWithData;

    void EnableInput() { _isInputEnabled = true; }
    void DisableInput() { _isInputEnabled = false; }
    bool IsInputEnabled() const { return _isInputEnabled; }
    void SetInputEnabled(bool enabled) { _isInputEnabled = enabled; }
    // While set, neither touches nor swipes are delivered.
    bool SkipInput() const { return _skipInput; }
    void SetSkipInput(bool skip) { _skipInput = skip; }

    // Drops every listener of the six events and puts the swipe thresholds back to their
    // defaults; called whenever a scene load begins.
    void Reset();
    // The first finger's position, or (0, 0) with no finger down.
    platform::Vec2 GetInputPosition() const;
    SwipeDetector* swipeDetector() const { return _swipeDetector.Get(); }

protected:
    void SingletonAwake() override;
    void Update() override;

private:
    void OnSwipe(const SwipeData& data);

    bool _isInputEnabled = false;
    bool _skipInput = false;
    platform::Ref<SwipeDetector> _swipeDetector;
    platform::Subscriptions _subscriptions;
};

}  // namespace core
