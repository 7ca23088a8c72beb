/*
 * Starts tweens on transforms and searches the transform tree by name. The hopping move runs two
 * tweens side by side, a local one on the child and the world-space one on the parent, so the
 * heights add up.
 */
#include "core/helpers/extension_methods.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/tweens.hpp"

namespace core {

platform::Tween ExtensionMethods::MoveMoney(platform::Transform& object, platform::Vec3 target, float duration,
                                            std::function<void()> onArrived) {
    if (platform::Transform* body = object.GetChild(0)) {
        // Read before the tween starts, so the child returns to its own height: from 0.5 with a
        // duration of 0.4 it reaches 1.5 after 0.2, then sinks to 0.5.
        const float restY = body->localPosition().y;
        platform::NewSequence(body->gameObject())
            .Append(platform::LocalMoveY(*body, restY + HOP_HEIGHT, duration * 0.5f))
            .Append(platform::LocalMoveY(*body, restY, duration * 0.5f));
    }
    return Move(object, target, duration, std::move(onArrived));
}

platform::Tween ExtensionMethods::Move(platform::Transform& object, platform::Vec3 target, float duration,
                                       std::function<void()> onArrived) {
    platform::Tween move = platform::Move(object, target, duration);
    if (onArrived) move.OnComplete(std::move(onArrived));
    return move;
}

platform::Transform* ExtensionMethods::FindChildByRecursion(platform::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    // All direct children are compared before any is descended into, so a direct child wins over a
    // deeper match under an earlier sibling.
    for (platform::Transform* child : parent->children())
        if (child->gameObject().name() == name) return child;
    for (platform::Transform* child : parent->children())
        if (platform::Transform* found = FindChildByRecursion(child, name)) return found;
    return nullptr;
}

}  // namespace core
