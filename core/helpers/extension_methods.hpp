#pragma once
#include <functional>
#include <string_view>

#include "platform/math/math.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween.hpp"

namespace core {

// Movement and search helpers shared by the scenes.
class ExtensionMethods {
public:
    static constexpr float HOP_HEIGHT = 1.0f;

    // Moves the object to `target` in world space over `duration` (the default ease) and calls
    // `onArrived` when it lands; meanwhile its first child rises by HOP_HEIGHT in local y and
    // sinks back, each half of the time, so a bill or a stack hops along its path.
    // Returns the move, so a caller can await or kill it.
    static platform::Tween MoveMoney(platform::Transform& object, platform::Vec3 target, float duration,
                                     std::function<void()> onArrived = {});
    // The same move without the hop.
    static platform::Tween Move(platform::Transform& object, platform::Vec3 target, float duration,
                                std::function<void()> onArrived = {});
    // Null for no parent; else the direct child of that name, else the first match of a
    // depth-first search over the children in order.
    static platform::Transform* FindChildByRecursion(platform::Transform* parent, std::string_view name);
};

}  // namespace core
