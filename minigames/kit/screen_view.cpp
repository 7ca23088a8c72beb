/*
 * Answers questions about what a scene shows at this moment, without changing it. One group of
 * methods sends world points through the main camera, another finds objects by name, path or label
 * and filters them by whether they are active or drawn, and the last reads numbers out of texts. A
 * missing camera, object or component gives an empty optional, a null pointer or an empty list, so
 * callers must test each result. The returned pointers refer to objects of the scene and are not
 * owned by the caller.
 */
#include "minigames/kit/screen_view.hpp"

#include <charconv>

#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/text.hpp"

namespace minigames {
namespace {

void CollectNamed(const platform::Transform& t, const std::string& name, std::vector<const platform::Transform*>& out) {
    for (const platform::Transform* child : t.children()) {
        // An inactive child is skipped together with its whole subtree. The root passed in is not
        // itself tested, only what lies below it.
        if (!child->gameObject().activeInHierarchy()) continue;
        if (child->gameObject().name() == name) out.push_back(child);
        else CollectNamed(*child, name, out);
    }
}

}  // namespace

std::optional<platform::Vec3> ScreenView::Project(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    // A depth of zero or less is rejected first, since x and y say nothing useful for a point
    // behind the camera. The edges count as on screen: with a width of 1080, x = 1080 passes and
    // 1080.5 does not.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        p.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return p;
}

std::optional<platform::Vec2> ScreenView::OnScreen(const platform::Vec3& world) {
    const std::optional<platform::Vec3> p = Project(world);
    if (!p) return std::nullopt;
    return platform::Vec2(p->x, p->y);
}

std::optional<platform::Vec2> ScreenView::InFront(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    // Only the depth is tested, so x and y may be negative or larger than the screen; callers must
    // not take them for a touchable position.
    if (p.z <= 0) return std::nullopt;
    return platform::Vec2(p.x, p.y);
}

const platform::Visual* ScreenView::Drawn(const platform::GameObject* g) {
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    // The null test comes first, so a missing object and an object without a visual both end as
    // null here.
    return v && v->IsDrawn() ? v : nullptr;
}

const platform::Visual* ScreenView::Drawn(const platform::World& world, const char* name) { return Drawn(world.Find(name)); }

const platform::Visual* ScreenView::AnyDrawn(const platform::World& world, const char* name) {
    for (const platform::GameObject* g : world.FindAll(name, false))
        if (const platform::Visual* v = Drawn(g)) return v;
    return nullptr;
}

const platform::Visual* ScreenView::FirstDrawnBelow(const platform::Transform& t) {
    // The starting object is tried before its children, and each child's subtree is finished
    // before the next sibling, so a parent's visual wins over those below it.
    if (const platform::Visual* v = Drawn(&t.gameObject())) return v;
    for (const platform::Transform* child : t.children())
        if (child->gameObject().activeInHierarchy())
            if (const platform::Visual* v = FirstDrawnBelow(*child)) return v;
    return nullptr;
}

const platform::GameObject* ScreenView::Shown(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = world.FindPath(path);
    return g && g->activeInHierarchy() ? g : nullptr;
}

std::optional<std::string> ScreenView::ShownText(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = Shown(world, path);
    const platform::Text* text = g ? g->GetComponent<platform::Text>() : nullptr;
    if (!text) return std::nullopt;
    return text->PlainText();
}

std::vector<const platform::Transform*> ScreenView::Named(const platform::Transform& root, const std::string& name) {
    std::vector<const platform::Transform*> found;
    CollectNamed(root, name, found);
    return found;
}

const platform::GameObject* ScreenView::Labelled(const platform::Transform& root, const std::string& label) {
    for (const platform::Transform* child : root.children()) {
        const platform::GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        // Unlike FirstDrawnBelow, the root's own visual is not considered. A child whose label
        // differs is still searched further down.
        if (const platform::Visual* v = Drawn(&g); v && v->label() == label) return &g;
        if (const platform::GameObject* found = Labelled(*child, label)) return found;
    }
    return nullptr;
}

std::optional<int> ScreenView::NumberAfter(const std::string& text, const std::string& prefix) {
    // A text equal to the prefix is refused too, because no digits would be left to read.
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    int value = 0;
    const char* begin = text.data() + prefix.size();
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must fit an int and use up the whole rest: "$87" gives 87, while "$87 " and
    // "$1,000" stop early and give none. A minus sign is accepted, so "$-5" gives -5.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace minigames
