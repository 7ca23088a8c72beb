#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/memory/recycled_blocks.hpp"

namespace platform {

class Routine;

// What a suspended routine waits for. Game time unless `unscaled` is set.
struct WaitRequest {
    enum class Kind { Frames, Seconds, EndOfFrame, Until, Child };
    Kind kind = Kind::Frames;
    int frames = 1;
    double seconds = 0;
    bool unscaled = false;
    std::function<bool()> until;
};

// C++20 coroutine used as a timed routine on a component:
//   Routine Blink() { co_await Wait::Seconds(0.5f); ... }
// A Routine does nothing until it is started with Component::StartRoutine.
class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::coroutine_handle<promise_type> child;  // set while awaiting a nested routine
        std::coroutine_handle<promise_type> parent;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
        // A routine's frame is kept for the next one when it ends, so that a warm game starts
        // routines without allocating.
        static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RecycledBlocks::Give(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }

    Handle Release() { return std::exchange(_h, {}); }
    bool Valid() const { return static_cast<bool>(_h); }

    // Awaiting a routine runs it to completion as part of the caller.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            auto& pp = parent.promise();
            pp.child = child;
            pp.wait.kind = WaitRequest::Kind::Child;
            child.promise().parent = Routine::Handle::from_address(parent.address());
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle _h;
};

// Awaitables for routines.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

namespace Wait {
inline WaitAwaiter Frames(int n = 1) {
    WaitRequest r;
    r.kind = WaitRequest::Kind::Frames;
    r.frames = n < 1 ? 1 : n;
    return {std::move(r)};
}
inline WaitAwaiter NextFrame() { return Frames(1); }
inline WaitAwaiter Seconds(double s) {
    WaitRequest r;
    r.kind = WaitRequest::Kind::Seconds;
    r.seconds = s;
    return {std::move(r)};
}
inline WaitAwaiter SecondsUnscaled(double s) {
    WaitRequest r;
    r.kind = WaitRequest::Kind::Seconds;
    r.seconds = s;
    r.unscaled = true;
    return {std::move(r)};
}
inline WaitAwaiter EndOfFrame() {
    WaitRequest r;
    r.kind = WaitRequest::Kind::EndOfFrame;
    return {std::move(r)};
}
// Resumes on the first routine step at which pred() holds (checked from the next frame on).
// g++ 12 destroys the temporaries of a co_await expression twice, so the predicate may only
// capture what needs no destructor (pointers, `this`, plain values): a captured shared_ptr
// or string would be freed twice.
template <class F>
WaitAwaiter Until(F&& pred) {
    static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                  "Wait::Until: capture only pointers and plain values (see the note above)");
    WaitRequest r;
    r.kind = WaitRequest::Kind::Until;
    r.until = std::forward<F>(pred);
    return {std::move(r)};
}
}  // namespace Wait

// Identifies a started routine so it can be stopped.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace platform
