#pragma once
#include <functional>

#include "platform/event/subscription.hpp"

namespace platform {

// The phone's back key (Escape on a desktop). Whatever lies on top answers it: the layers are
// asked from the top down, each layer's handlers in the order they were added, until one says
// it dealt with the press.
class BackKey {
public:
    enum class Layer { Page, Dialog, Overlay };  // bottom to top
    // True when it dealt with the press.
    using Handler = std::function<bool()>;

    [[nodiscard]] static Subscription Add(Layer layer, Handler handler);
    // False when no handler dealt with it.
    static bool Press();
};

}  // namespace platform
