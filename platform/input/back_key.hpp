#pragma once
#include <cstddef>
#include <functional>

#include "platform/event/subscription.hpp"

namespace platform {

// The phone's back key (Escape on a desktop). Whatever lies on top answers it: handlers are
// asked by priority, highest first (among equals the latest added), until one says it dealt
// with the press.
class BackKey {
public:
    // True when it dealt with the press.
    using Handler = std::function<bool()>;

    [[nodiscard]] static Subscription Add(int priority, Handler handler);
    // False when no handler dealt with it.
    static bool Press();
    static std::size_t HandlerCount();
};

}  // namespace platform
