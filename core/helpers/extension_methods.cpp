#include "core/helpers/extension_methods.hpp"

#include "platform/object/game_object.hpp"

namespace core {

platform::Transform* ExtensionMethods::FindChildByRecursion(platform::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (platform::Transform* child : parent->children())
        if (child->gameObject().name() == name) return child;
    for (platform::Transform* child : parent->children())
        if (platform::Transform* found = FindChildByRecursion(child, name)) return found;
    return nullptr;
}

}  // namespace core
