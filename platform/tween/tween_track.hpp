#pragma once
#include <cmath>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/math/math.hpp"
#include "platform/memory/recycled_blocks.hpp"

namespace platform {

// The value side of a tween: reads its start from the target when the tween starts and
// writes the value for an eased progress. Stepping a track never allocates.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // A track is made with every tween and dropped with it: its memory is kept for the next
    // one, so that a warm game starts tweens without allocating.
    static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { RecycledBlocks::Give(memory, size); }
    // Called once when the tween starts: the start is read now, so earlier tweens have landed.
    virtual void Capture(bool relative) = 0;
    // eased is 0 at the start and 1 at the end; overshooting curves go beyond both.
    virtual void Apply(float eased) = 0;
    // Turns the tween around: the given value becomes the start and the current one the end,
    // and the start is written at once.
    virtual void ReverseToFrom(bool relative) = 0;
};

// How each value type blends and adds; rotations blend the short way round and add as
// a turn in their own frame.
template <class T>
struct TweenMath {
    static T Blend(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};
template <>
struct TweenMath<int> {
    static int Blend(int a, int b, float t) {
        // Doubles keep large currency amounts exact; halves round to even.
        return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
};
template <>
struct TweenMath<Color> {
    static Color Blend(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};
template <>
struct TweenMath<Quat> {
    static Quat Blend(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }
    static Quat Add(const Quat& a, const Quat& b) { return a * b; }
};

// A blend between two fixed ends, with what can be worked out once kept from the start.
template <class T>
class TweenBlend {
public:
    void Set(const T& start, const T& end) {
        _start = start;
        _end = end;
    }
    T At(float t) const { return TweenMath<T>::Blend(_start, _end, t); }

private:
    T _start{};
    T _end{};
};
// Rotations: the arc between the ends is measured once, so a step costs two sines rather
// than an arc cosine and three sines. Same results as TweenMath<Quat>::Blend.
template <>
class TweenBlend<Quat> {
public:
    void Set(const Quat& start, const Quat& end) {
        _start = start;
        _end = end;
        float cosTheta = glm::dot(start, end);
        if (cosTheta < 0) {  // the short way round
            _end = -end;
            cosTheta = -cosTheta;
        }
        _linear = cosTheta > 1.0f - glm::epsilon<float>();
        if (_linear) return;
        _angle = std::acos(cosTheta);
        _invSin = 1.0f / std::sin(_angle);
    }
    Quat At(float t) const {
        if (_linear) return glm::normalize(Quat(glm::mix(_start.w, _end.w, t), glm::mix(_start.x, _end.x, t),
                                                glm::mix(_start.y, _end.y, t), glm::mix(_start.z, _end.z, t)));
        return glm::normalize((std::sin((1.0f - t) * _angle) * _start + std::sin(t * _angle) * _end) * _invSin);
    }

private:
    Quat _start{1, 0, 0, 0};
    Quat _end{1, 0, 0, 0};
    float _angle = 0;
    float _invSin = 0;
    bool _linear = true;
};

template <class T>
inline constexpr bool IS_TWEENABLE = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
                                     std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                                     std::is_same_v<T, Color> || std::is_same_v<T, Quat>;

// A value read and written through a getter and a setter.
template <class T>
class ValueTrack final : public TweenTrack {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTrack(Getter getter, Setter setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _given(end), _start(end), _end(end) {
        _blend.Set(_start, _end);
    }

    void Capture(bool relative) override {
        if (_reversed) return;  // From() fixed both ends already
        _start = _getter();
        _end = relative ? TweenMath<T>::Add(_start, _given) : _given;
        _blend.Set(_start, _end);
    }
    void Apply(float eased) override { _setter(_blend.At(eased)); }
    void ReverseToFrom(bool relative) override {
        _end = _getter();
        _start = relative ? TweenMath<T>::Add(_end, _given) : _given;
        _blend.Set(_start, _end);
        _reversed = true;
        _setter(_start);
    }

private:
    Getter _getter;
    Setter _setter;
    T _given;
    T _start;
    T _end;
    TweenBlend<T> _blend;
    bool _reversed = false;
};

}  // namespace platform
