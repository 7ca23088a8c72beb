#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator/animator_controller.hpp"
#include "platform/event/event.hpp"
#include "platform/object/game_object.hpp"

namespace platform {

// Plays an AnimatorController on an object: keeps the current state and its time, fires the
// state's named events as its playhead passes them (so game logic runs as it would under real
// clips), samples its curves, and follows transitions. Time is game time unless asked
// otherwise; the AnimatorSystem advances every enabled animator after the updates.
//
// Deactivating the object resets the animator to its default state and parameters when it
// comes back (pooled objects start afresh); disabling only the component pauses it.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {}

    // Starts over in the controller's default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    float speed() const { return _speed; }
    void SetSpeed(float s);
    bool useUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool on) { _useUnscaledTime = on; }
    bool keepStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool on) { _keepStateOnDisable = on; }

    // Parameters. Unknown names and type mismatches give one log line per name.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;  // also tells whether a trigger is set
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Jumps into a state at a normalized time (its events from there on fire as usual).
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view state) const;
    const std::string& currentStateName() const;
    // Loops done plus the fraction of the current one; 1 once a non-looping state has ended.
    double normalizedTime() const;
    // Seconds into the current pass of the state.
    double stateTime() const { return _time; }
    // A non-looping state with nothing after it has played to its end.
    bool finished() const { return _finished; }

    // Handlers of a named event, called as the playhead passes it.
    [[nodiscard]] Subscription On(std::string eventName, std::function<void()> handler);
    // Receives a curve's value for a property; without a binding, curves named
    // "localPosition.x|y|z", "localScale", "localScale.x|y|z" and "localEulerAngles.x|y|z"
    // drive the object's transform.
    [[nodiscard]] Subscription Bind(std::string property, std::function<void(float)> setter);
    // Raised with the state's name each time a state is entered.
    Event<const std::string&> stateEntered;

    // Moves time on by `dt` seconds (the system calls it every frame).
    void Advance(double dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();
    void Enter(int state, double normalizedTime);
    bool TakeTransition();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    double CurrentSpeed() const;
    double ExitBoundary(double end) const;
    // Fires events with times in (from, to], or [from, to] at the start of a pass; false
    // when a handler moved the animator to another state.
    bool FireEvents(double from, double to, bool includeStart);
    void SampleCurves();
    void ApplyBuiltIn(const std::string& property, float value);
    int Parameter(std::string_view name, AnimatorParameterType type, const char* action) const;
    void Report(const std::string& key, const std::string& text) const;
    std::string Who() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<double> _values;  // by controller parameter index
    int _state = -1;
    double _time = 0;
    int _loops = 0;
    bool _startPending = false;
    bool _finished = false;
    std::uint64_t _generation = 0;
    float _speed = 1;
    bool _useUnscaledTime = false;
    bool _keepStateOnDisable = false;
    bool _resetOnEnable = false;
    std::map<std::string, Event<>, std::less<>> _handlers;
    std::map<std::string, Event<float>, std::less<>> _bindings;
    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace platform
