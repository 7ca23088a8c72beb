/*
 * Plays the states of an animator controller, moving between them as parameters and exit times
 * allow. Advance does the work of a frame: it tries a transition, moves the playhead in pieces
 * that end at the next exit time or at the state's end, fires the events it passes, and writes the
 * curves last. Setters only store parameter values, which the transitions read later. Play, Reset
 * and the transitions all go into a state through Enter, whose generation count tells a running
 * event pass that the state has changed under it.
 */
#include "platform/animator/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animator/animator_system.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"

namespace platform {
namespace {

// Frame times summed in doubles drift by far less than this; it keeps an event at 0.5 s
// on the frame whose clock reads 0.5 s.
constexpr double EPS = 1e-7;
// More state changes than this in one frame means a cycle of transitions.
constexpr int MAX_CHANGES_PER_FRAME = 16;

}  // namespace

std::string Animator::Who() const {
    return "Animator on '" + gameObject().name() + "'" + (_controller ? " (" + _controller->name() + ")" : "");
}

void Animator::Report(const std::string& key, const std::string& text) const {
    // Each key warns once until SetController clears the set, which keeps a mistake repeated in
    // every frame from flooding the log.
    if (_reported.insert(key).second) Log::Warning(Who() + ": " + text);
}

void Animator::Awake() {
    // Going through SetController validates the controller and starts its default state; parameter
    // values set before waking return to their defaults.
    if (_controller) SetController(_controller);
}

void Animator::OnEnable() {
    // The rewind waits until the object is active again. Parameters set while it was inactive are
    // therefore lost, triggers included.
    if (_resetOnEnable) {
        _resetOnEnable = false;
        Reset();
    }
    gameObject().world().System<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    gameObject().world().System<AnimatorSystem>().Remove(this);
    // Still enabled means the object went inactive, which rewinds the animator.
    if (enabled() && !_keepStateOnDisable) _resetOnEnable = true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _reported.clear();
    if (_controller) _controller->ValidateOnce();
    Reset();
}

// Parameters return to their defaults and the default state starts again, but the speed, event
// handlers and curve bindings stay. Without a usable default state _state remains -1, and Advance
// does nothing.
void Animator::Reset() {
    _values.clear();
    _state = -1;
    _time = 0;
    _loops = 0;
    _finished = false;
    if (!_controller) return;
    for (const AnimatorParameter& p : _controller->parameters()) _values.push_back(p.defaultValue);
    int def = _controller->FindState(_controller->defaultState());
    if (def >= 0) Enter(def, 0);
}

void Animator::SetSpeed(float s) {
    // The negated test also catches NaN, for which every comparison is false. Rejected speeds
    // become 0, which freezes the playhead.
    if (!(s >= 0) || !std::isfinite(s)) {
        Log::Warning(Who() + ": speed must be zero or more, got " + std::to_string(s));
        s = 0;
    }
    _speed = s;
}

// Finds a parameter's index and checks its type, returning -1 after a warning if either fails.
// Both warnings use the name as their key, so one name warns only once whatever the mistake.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* action) const {
    int i = _controller ? _controller->FindParameter(name) : -1;
    if (i < 0) {
        std::string what = type == AnimatorParameterType::Trigger ? "trigger" : "parameter";
        Report(std::string(name), std::string(action) + " unknown " + what + " '" + std::string(name) + "'");
        return -1;
    }
    AnimatorParameterType actual = _controller->parameters()[static_cast<std::size_t>(i)].type;
    bool boolish = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    }(actual);
    bool fits = actual == type || (type == AnimatorParameterType::Bool && boolish);  // GetBool reads triggers too
    if (!fits) {
        Report(std::string(name), std::string(action) + " parameter '" + std::string(name) + "' of another type");
        return -1;
    }
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "set"); i >= 0) _values[static_cast<std::size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "reset"); i >= 0)
        _values[static_cast<std::size_t>(i)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(name, AnimatorParameterType::Bool, "set");
    // Parameter lets a trigger pass as a bool for the sake of reading, so writing needs this
    // second check.
    if (i >= 0 && _controller->parameters()[static_cast<std::size_t>(i)].type == AnimatorParameterType::Bool)
        _values[static_cast<std::size_t>(i)] = value ? 1 : 0;
    else if (i >= 0)
        Report(std::string(name), "set trigger '" + std::string(name) + "' as a bool");
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int, "set"); i >= 0) _values[static_cast<std::size_t>(i)] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "set"); i >= 0) _values[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, "read");
    return i >= 0 && _values[static_cast<std::size_t>(i)] != 0;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int, "read");
    return i >= 0 ? static_cast<int>(_values[static_cast<std::size_t>(i)]) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float, "read");
    return i >= 0 ? static_cast<float>(_values[static_cast<std::size_t>(i)]) : 0.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int i = _controller ? _controller->FindState(state) : -1;
    if (i < 0) {
        Log::Warning(Who() + ": cannot play unknown state '" + std::string(state) + "'");
        return;
    }
    // A negative start is raised to 0. Play ignores transitions and their conditions and leaves
    // set triggers alone.
    Enter(i, std::max(0.0f, normalizedTime));
}

bool Animator::IsInState(std::string_view state) const { return _state >= 0 && currentStateName() == state; }

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return _state >= 0 ? _controller->state(_state).name : none;
}

double Animator::normalizedTime() const {
    if (_state < 0) return 0;
    double d = _controller->state(_state).duration;
    // Whole loops plus the fraction of the current one: two loops and 1 second into a 4-second
    // state give 2.25. A state without length counts as 1, so exit times up to 1 are met at once.
    return _loops + (d > 0 ? _time / d : 1.0);
}

void Animator::Enter(int state, double normalizedTime) {
    const AnimatorState& s = _controller->state(state);
    _state = state;
    _loops = 0;
    _time = 0;
    // For a looping 4-second state, a start of 2.25 gives 2 loops and 1 second. Without looping,
    // anything above 1 is held at the end, here 4 seconds.
    if (s.duration > 0 && normalizedTime > 0) {
        double whole = std::floor(normalizedTime);
        if (s.loop) {
            _loops = static_cast<int>(whole);
            _time = (normalizedTime - whole) * s.duration;
        } else {
            _time = std::min(normalizedTime, 1.0) * s.duration;
        }
    }
    // Events at time 0 are due only when the state starts from its beginning; a start part-way
    // skips the earlier ones.
    _startPending = _time == 0;
    _finished = false;
    ++_generation;
    // Raised last, so listeners already see the new state and its clock.
    stateEntered.Raise(s.name);
}

double Animator::CurrentSpeed() const {
    const AnimatorState& s = _controller->state(_state);
    double v = static_cast<double>(_speed) * s.speed;
    if (!s.speedParameter.empty()) {
        int i = _controller->FindParameter(s.speedParameter);
        if (i >= 0) v *= _values[static_cast<std::size_t>(i)];
    }
    // The animator's speed, the state's speed and the optional parameter multiply: 2 x 0.5 x 3
    // gives 3. A negative product becomes 0, since the playhead cannot run backwards.
    return v > 0 ? v : 0;
}

// All conditions must hold, so a transition without conditions passes on its exit time alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int i = _controller->FindParameter(c.parameter);
        if (i < 0) return false;
        double v = _values[static_cast<std::size_t>(i)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0; break;
            case AnimatorConditionMode::IfNot: ok = v == 0; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        int i = _controller->FindParameter(c.parameter);
        if (i >= 0 && _controller->parameters()[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger)
            _values[static_cast<std::size_t>(i)] = 0;
    }
}

bool Animator::TakeTransition() {
    if (_state < 0) return false;
    const std::string& current = currentStateName();
    double now = normalizedTime();
    // The first pass looks at transitions from any state, the second at those from the current
    // one, so the former win. Within a pass the controller's order decides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : _controller->transitions()) {
            bool any = t.from.empty();
            if (any != (pass == 0)) continue;
            if (!any && t.from != current) continue;
            if (any && !t.canTransitionToSelf && t.to == current) continue;
            if (t.exitTime && now + EPS < *t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            int target = _controller->FindState(t.to);
            if (target < 0) continue;  // reported by Validate
            // Triggers are cleared before Enter tells its listeners, so a trigger set again by a
            // listener survives for the next transition.
            ConsumeTriggers(t);
            Enter(target, 0);
            return true;
        }
    }
    return false;
}

// The nearest exit time of a possible transition ahead of the playhead in this pass, or `end`.
double Animator::ExitBoundary(double end) const {
    const AnimatorState& s = _controller->state(_state);
    if (s.duration <= 0) return end;
    double boundary = end;
    for (const AnimatorTransition& t : _controller->transitions()) {
        if (!t.exitTime || !(t.from.empty() || t.from == s.name)) continue;
        // Exit times count whole loops: 1.5 on a 2-second state lies at 3 seconds in the first
        // loop, beyond its end, and at 1 second in the second. Times already passed are left out,
        // so Advance cannot stop at the same one twice.
        double at = (*t.exitTime - _loops) * s.duration;
        if (at > _time + EPS && at < boundary) boundary = at;
    }
    return boundary;
}

// Fires the events after `from` up to and including `to`, and the one at `from` only for a fresh
// start. Returns false as soon as a handler has made the animator enter a state.
bool Animator::FireEvents(double from, double to, bool includeStart) {
    const AnimatorState& s = _controller->state(_state);
    const std::uint64_t generation = _generation;
    for (const AnimatorEventKey& e : s.events) {
        // Stopping here relies on the events being sorted by time.
        if (e.time > to + EPS) break;
        // The same margin on both ends prevents a double: an event at 0.5 fires when the clock
        // reads 0.49999999 and is then skipped by the next step, which starts there.
        bool after = includeStart ? e.time >= from - EPS : e.time > from + EPS;
        if (!after) continue;
        if (auto it = _handlers.find(e.name); it != _handlers.end()) it->second.Raise();
        if (_generation != generation) return false;
    }
    return true;
}

void Animator::Advance(double dt) {
    if (!_controller || _state < 0) return;
    int changes = 0;
    // Tried even when the state has finished or its speed is 0, so a trigger can still lead out of
    // it.
    if (TakeTransition()) ++changes;
    double remaining = dt > 0 ? dt : 0;
    while (!_finished) {
        if (changes > MAX_CHANGES_PER_FRAME) {
            Report("#cycle", "more than " + std::to_string(MAX_CHANGES_PER_FRAME) +
                                 " state changes in one frame; stopping there (a cycle of transitions?)");
            break;
        }
        const AnimatorState& s = _controller->state(_state);
        double spd = CurrentSpeed();
        if (spd <= 0) break;
        double end = s.duration;
        double boundary = ExitBoundary(end);
        double step = remaining * spd;
        bool reached = _time + step >= boundary - EPS;
        // With no time left the work ends, unless the state has just begun: its events at time 0
        // must still fire in this frame.
        if (!reached && step <= 0 && !_startPending) break;
        double to = reached ? boundary : _time + step;
        bool start = _startPending;
        _startPending = false;
        // A handler has moved to another state, so this state's clock must not be written over the
        // new one. The rest of the frame's time is dropped.
        if (!FireEvents(_time, to, start)) break;
        // Time left over goes to whatever follows. At 0.9 of a 1-second state with speed 2 and a
        // frame of 0.25, reaching the end costs 0.05, and the next state gets 0.2.
        remaining = reached ? std::max(0.0, remaining - (boundary - _time) / spd) : 0;
        _time = to;
        if (!reached) break;
        if (boundary < end) {
            // If the conditions fail at this exit time, the loop carries on from here towards the
            // next boundary.
            if (TakeTransition()) ++changes;
            continue;
        }
        if (s.loop && s.duration > 0) {
            ++_loops;
            _time = 0;
            // An event at the very end fired with the old loop; those at time 0 are due again in
            // the new one.
            _startPending = true;
            if (TakeTransition()) ++changes;
            continue;
        }
        _time = s.duration;
        if (TakeTransition()) {
            ++changes;
            continue;
        }
        // The state's own successor is used only when no transition could be taken at the end.
        if (int next = s.next.empty() ? -1 : _controller->FindState(s.next); next >= 0) {
            Enter(next, 0);
            ++changes;
            continue;
        }
        // Later frames skip the loop but still sample the curves, so the final pose is held.
        _finished = true;
    }
    SampleCurves();
}

void Animator::SampleCurves() {
    if (!_controller || _state < 0) return;
    for (const AnimatorCurve& c : _controller->state(_state).curves) {
        float v = c.Evaluate(_time);
        // A binding with listeners replaces the built-in transform write. Once it has no listeners
        // left, the value goes to the transform again.
        if (auto it = _bindings.find(c.property); it != _bindings.end() && it->second.ListenerCount() > 0)
            it->second.Raise(v);
        else
            ApplyBuiltIn(c.property, v);
    }
}

void Animator::ApplyBuiltIn(const std::string& property, float value) {
    Transform& t = transform();
    auto axis = [&](std::string_view prefix) -> int {
        // Accepts exactly the prefix, a dot and one letter: "localScale.x" gives 0, and a letter
        // other than x, y or z gives -1.
        if (property.size() != prefix.size() + 2 || !property.starts_with(prefix) || property[prefix.size()] != '.')
            return -1;
        char c = property.back();
        return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
    };
    if (property == "localScale") {
        t.SetLocalScale({value, value, value});
    } else if (int i = axis("localScale"); i >= 0) {
        // The vector is read first so that the other two axes keep their values.
        Vec3 s = t.localScale();
        s[i] = value;
        t.SetLocalScale(s);
    } else if (int j = axis("localPosition"); j >= 0) {
        Vec3 p = t.localPosition();
        p[j] = value;
        t.SetLocalPosition(p);
    } else if (int k = axis("localEulerAngles"); k >= 0) {
        Vec3 e = t.localEulerAngles();
        e[k] = value;
        t.SetLocalEulerAngles(e);
    } else {
        Report("#curve:" + property, "no binding for curve property '" + property + "'");
    }
}

Subscription Animator::On(std::string eventName, std::function<void()> handler) {
    // Handlers for one name share an event, created on first use. The name is not checked against
    // the controller, so a misspelt one simply never fires.
    return _handlers.try_emplace(std::move(eventName)).first->second.Add(std::move(handler));
}

Subscription Animator::Bind(std::string property, std::function<void(float)> setter) {
    return _bindings.try_emplace(std::move(property)).first->second.Add(std::move(setter));
}

}  // namespace platform
