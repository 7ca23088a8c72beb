/*
 * Walks the world's 3D texts through the main camera and hands each one a player could see to a
 * callback, which builds either the plain or the rich JSON, so both apply the same tests.
 */
#include "app/world_text_probe.hpp"

#include <set>
#include <string>

#include "app/object_lookup.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/touch.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/rich_text.hpp"

namespace app {

template <typename Each>
void WorldTextProbe::ForEachVisible(Each each) const {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    std::set<std::string, std::less<>> seen;
    for (platform::Visual* v : _world.FindObjectsOfType<platform::Visual>()) {
        if (v->shape() != platform::VisualShape::Text3D || !v->IsDrawn() || v->label().empty()) continue;
        if (!(v->ResolvedColor().a > 0)) continue;
        const platform::Vec3 p = camera->WorldToScreenPoint(v->transform().position());
        // A point behind the camera can still project inside the screen, so depth is tested too.
        // The edges count as on screen: at width 540, x = 540 passes and 541 does not.
        if (!(p.z > 0) || p.x < 0 || p.y < 0 || p.x > platform::Screen::width() || p.y > platform::Screen::height())
            continue;
        std::string name(ObjectLookup::ScriptName(v->gameObject().name()));
        // Names are claimed only by texts that passed every test, so a hidden one does not
        // displace a visible namesake.
        if (seen.insert(name).second) each(std::move(name), *v);
    }
}

Json WorldTextProbe::VisibleTexts() const {
    Json texts = Json::object();
    ForEachVisible([&](std::string name, const platform::Visual& v) { texts[name] = platform::RichText::Strip(v.label()); });
    return texts;
}

Json WorldTextProbe::RichTexts() const {
    Json texts = Json::object();
    ForEachVisible([&](std::string name, const platform::Visual& v) {
        texts[name] = Json{{"text", v.label()}, {"color", JsonFormat::Colour(v.ResolvedColor())}};
    });
    return texts;
}

}  // namespace app
