#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {
class GameObject;
class Transform;
class Visual;
class World;
}  // namespace platform

namespace minigames {

// What the autoplayers see of a scene, read the way a person reads a screen: where things show
// through the main camera, which visuals are drawn, what their labels and texts say.
class ScreenView {
public:
    // Where a point of the world shows through the main camera, its depth in z; none when it is
    // behind the camera or off screen.
    static std::optional<platform::Vec3> Project(const platform::Vec3& world);
    // The same point as a screen position.
    static std::optional<platform::Vec2> OnScreen(const platform::Vec3& world);
    // Where it shows while it is in front of the camera, on screen or past its edges.
    static std::optional<platform::Vec2> InFront(const platform::Vec3& world);

    // The object's visual while it is drawn; null otherwise (and for no object).
    static const platform::Visual* Drawn(const platform::GameObject* g);
    // The drawn visual of the first active object of that name.
    static const platform::Visual* Drawn(const platform::World& world, const char* name);
    // The one drawn visual among all the objects of that name, where the others are switched off.
    static const platform::Visual* AnyDrawn(const platform::World& world, const char* name);
    // The first drawn visual of the object or below it.
    static const platform::Visual* FirstDrawnBelow(const platform::Transform& t);

    // The object at that path while it is active in the hierarchy.
    static const platform::GameObject* Shown(const platform::World& world, const std::string& path);
    // The plain text of the UI text at that path while it is shown; none otherwise.
    static std::optional<std::string> ShownText(const platform::World& world, const std::string& path);

    // The active objects of that name below `root`, in the tree's order; what lies below a
    // match is not searched.
    static std::vector<const platform::Transform*> Named(const platform::Transform& root, const std::string& name);
    // The first active object below `root` whose drawn visual carries that label.
    static const platform::GameObject* Labelled(const platform::Transform& root, const std::string& label);

    // "PIN = 4821" after "PIN = " -> 4821; none unless the rest after the prefix is a whole number.
    static std::optional<int> NumberAfter(const std::string& text, const std::string& prefix);
    // "$87" -> 87; none for any other text.
    static std::optional<int> Dollars(const std::string& text) { return NumberAfter(text, "$"); }
};

}  // namespace minigames
