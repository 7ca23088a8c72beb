/*
 * Builds and looks up the state graph that animators share and play. Builder calls append a state
 * or transition and return a reference to it, so settings chain onto the element just added;
 * condition builders call back into the owning controller to declare the parameters they test.
 * States are linked by name, which lets a transition be added before its target exists. Validate
 * resolves those names afterwards and logs the ones that lead nowhere.
 */
#include "platform/animator/animator_controller.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace platform {

float AnimatorCurve::Evaluate(double time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // For a time strictly between the first and last key, hi is a real key with another before it.
    // The keys must be sorted by time. Keys (0, 0) and (2, 10) at time 0.5 give f = 0.25 and the
    // value 2.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const AnimatorCurveKey& k) { return t < k.time; });
    auto lo = hi - 1;
    double span = hi->time - lo->time;
    double f = span > 0 ? (time - lo->time) / span : 1.0;
    return static_cast<float>(lo->value + (hi->value - lo->value) * f);
}

AnimatorState& AnimatorState::AddEvent(double time, std::string eventName) {
    // Searching for the first later event keeps the list sorted after each call: adding 0.5 to
    // 0.2, 0.5, 0.9 puts the new event third.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](double t, const AnimatorEventKey& e) { return t < e.time; });
    events.insert(at, {time, std::move(eventName)});
    return *this;
}

AnimatorState& AnimatorState::SetNext(std::string state) {
    next = std::move(state);
    return *this;
}

AnimatorState& AnimatorState::SetLoop(bool on) {
    loop = on;
    return *this;
}

AnimatorState& AnimatorState::SetSpeed(float s) {
    speed = s;
    return *this;
}

AnimatorState& AnimatorState::SetSpeedParameter(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::AddCurve(std::string property, std::vector<AnimatorCurveKey> keys) {
    // Two keys at one time make a jump, and a stable sort keeps its direction: (1, 0) followed by
    // (1, 5) amid other keys ramps to 0, then reads 5 from time 1 on.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    curves.push_back({std::move(property), std::move(keys)});
    return *this;
}

AnimatorTransition& AnimatorTransition::Add(std::string parameter, AnimatorParameterType type,
                                            AnimatorConditionMode mode, double v) {
    // Must come before the next line, which moves the name away. A transition built outside a
    // controller has no owner and declares nothing.
    if (_owner) _owner->Require(parameter, type);
    conditions.push_back({std::move(parameter), mode, v});
    return *this;
}

AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
    return Add(std::move(trigger), AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0);
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
    // The wanted value is carried by the mode, so the threshold stays 0.
    return Add(std::move(parameter), AnimatorParameterType::Bool,
               value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, 0);
}

AnimatorTransition& AnimatorTransition::WhenInt(std::string parameter, AnimatorConditionMode mode, int value) {
    return Add(std::move(parameter), AnimatorParameterType::Int, mode, value);
}

AnimatorTransition& AnimatorTransition::WhenFloat(std::string parameter, AnimatorConditionMode mode, float value) {
    return Add(std::move(parameter), AnimatorParameterType::Float, mode, value);
}

AnimatorTransition& AnimatorTransition::AtExitTime(double normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::AllowSelf(bool on) {
    canTransitionToSelf = on;
    return *this;
}

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {}

AnimatorState& AnimatorController::AddState(std::string name, double duration, bool loop) {
    // The duplicate is still stored, but FindState returns the first match, so lookups by name
    // never reach the second one.
    if (FindState(name) >= 0) Log::Warning("AnimatorController '" + _name + "': state '" + name + "' added twice");
    // Written as a negation so that NaN, which fails every comparison, is replaced by 0 too.
    if (!(duration >= 0)) {
        Log::Warning("AnimatorController '" + _name + "': state '" + name + "' has a negative duration; using 0");
        duration = 0;
    }
    if (_defaultState.empty()) _defaultState = name;
    // A changed graph has to be checked again, so the next ValidateOnce runs in full.
    _validated = false;
    AnimatorState& s = _states.emplace_back();
    s.name = std::move(name);
    s.duration = duration;
    s.loop = loop;
    return s;
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    _validated = false;
    AnimatorTransition& t = _transitions.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    // Lets the condition builders reach Require. The pointer stays right because a controller can
    // be neither copied nor moved.
    t._owner = this;
    return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, double defaultValue) {
    if (int i = FindParameter(name); i >= 0) {
        // Replacing in place keeps the parameter's index, by which animators store their values.
        // It also lets a later call give a real default to a parameter that a condition builder
        // declared with 0.
        _parameters[static_cast<std::size_t>(i)] = {std::move(name), type, defaultValue};
        return;
    }
    _parameters.push_back({std::move(name), type, defaultValue});
}

void AnimatorController::Require(const std::string& name, AnimatorParameterType type) {
    int i = FindParameter(name);
    if (i < 0) {
        _parameters.push_back({name, type, 0});
    } else if (_parameters[static_cast<std::size_t>(i)].type != type) {
        // The type declared first stays in force.
        Log::Warning("AnimatorController '" + _name + "': parameter '" + name + "' is used with two types");
    }
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::ValidateOnce() const {
    if (_validated) return;
    _validated = true;
    Validate();
}

bool AnimatorController::Validate() const {
    bool ok = true;
    // Logs and carries on, so one run reports all the problems it can find.
    auto problem = [&](const std::string& text) {
        Log::Warning("AnimatorController '" + _name + "': " + text);
        ok = false;
    };
    if (_states.empty()) problem("has no states");
    else if (FindState(_defaultState) < 0) problem("default state '" + _defaultState + "' does not exist");
    for (const AnimatorState& s : _states) {
        if (!s.next.empty() && FindState(s.next) < 0)
            problem("state '" + s.name + "' goes on to unknown state '" + s.next + "'");
        if (!s.speedParameter.empty() && FindParameter(s.speedParameter) < 0)
            problem("state '" + s.name + "' reads unknown speed parameter '" + s.speedParameter + "'");
        if (s.loop && s.duration <= 0) problem("looping state '" + s.name + "' has no duration");
        // Both ends count as inside: with a duration of 2, events at 0 and 2 pass.
        for (const AnimatorEventKey& e : s.events)
            if (e.time < 0 || e.time > s.duration)
                problem("event '" + e.name + "' of state '" + s.name + "' lies outside the state");
    }
    for (const AnimatorTransition& t : _transitions) {
        // An empty source means any state, so there is no name to look up.
        if (!t.from.empty() && FindState(t.from) < 0) problem("transition from unknown state '" + t.from + "'");
        if (FindState(t.to) < 0) problem("transition to unknown state '" + t.to + "'");
    }
    return ok;
}

}  // namespace platform
