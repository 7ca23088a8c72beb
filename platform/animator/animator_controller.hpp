#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    double defaultValue = 0;  // bools and triggers as 0 or 1
};

enum class AnimatorConditionMode {
    If,        // trigger set / bool true
    IfNot,     // trigger not set / bool false
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;
};

// A named call at a time (seconds) into a state; it fires on every pass, loops included.
struct AnimatorEventKey {
    double time = 0;
    std::string name;
};

// A float property sampled over a state's time, linear between keys, held outside them.
struct AnimatorCurveKey {
    double time = 0;
    float value = 0;
};
struct AnimatorCurve {
    std::string property;
    std::vector<AnimatorCurveKey> keys;  // by time
    float Evaluate(double time) const;
};

struct AnimatorState {
    std::string name;
    double duration = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed, if set
    std::string next;            // entered when a non-looping state ends, if set
    std::vector<AnimatorEventKey> events;  // by time, ties in the order added
    std::vector<AnimatorCurve> curves;

    AnimatorState& AddEvent(double time, std::string eventName);
    AnimatorState& SetNext(std::string state);
    AnimatorState& SetLoop(bool on = true);
    AnimatorState& SetSpeed(float s);
    AnimatorState& SetSpeedParameter(std::string parameter);
    AnimatorState& AddCurve(std::string property, std::vector<AnimatorCurveKey> keys);
};

class AnimatorController;

// A way out of a state (or of any state): taken when every condition holds and, if it has
// an exit time, once the state's normalized time (loops counted) has reached it. Triggers it
// tests are consumed when it is taken. Any-state transitions are tried first.
struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<double> exitTime;
    bool canTransitionToSelf = false;  // for any-state transitions

    // Builders; each declares the parameter it names if the controller lacks it.
    AnimatorTransition& OnTrigger(std::string trigger);
    AnimatorTransition& WhenBool(std::string parameter, bool value);
    AnimatorTransition& WhenInt(std::string parameter, AnimatorConditionMode mode, int value);
    AnimatorTransition& WhenFloat(std::string parameter, AnimatorConditionMode mode, float value);
    AnimatorTransition& AtExitTime(double normalizedTime);
    AnimatorTransition& AllowSelf(bool on = true);

private:
    friend class AnimatorController;
    AnimatorTransition& Add(std::string parameter, AnimatorParameterType type, AnimatorConditionMode mode, double v);
    AnimatorController* _owner = nullptr;
};

// The data behind animators: states, parameters and transitions. Build it once, then share
// it (as a shared_ptr to const) between any number of animators.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "");
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return _name; }

    // The first state added is the default one unless SetDefaultState says otherwise.
    AnimatorState& AddState(std::string name, double duration, bool loop = false);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    void AddParameter(std::string name, AnimatorParameterType type, double defaultValue = 0);
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    const std::string& defaultState() const { return _defaultState; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const AnimatorState& state(int index) const { return _states[static_cast<std::size_t>(index)]; }
    int stateCount() const { return static_cast<int>(_states.size()); }
    const std::deque<AnimatorTransition>& transitions() const { return _transitions; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }

    // Logs one line per problem (unknown states, parameters, events past a state's end).
    bool Validate() const;
    // Validate, but only the first time (a shared controller speaks once, not per object).
    void ValidateOnce() const;

private:
    friend struct AnimatorTransition;
    // Declares a parameter if missing; warns when it exists with another type.
    void Require(const std::string& name, AnimatorParameterType type);

    std::string _name;
    std::deque<AnimatorState> _states;  // deque: references from AddState stay valid
    std::deque<AnimatorTransition> _transitions;
    std::vector<AnimatorParameter> _parameters;
    std::string _defaultState;
    mutable bool _validated = false;
};

}  // namespace platform
