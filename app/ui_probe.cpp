#include "app/ui_probe.hpp"

#include "app/object_lookup.hpp"
#include "platform/input/touch.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace app {
namespace {

bool OnScreen(const platform::GameObject& g) {
    auto* rect = g.GetComponent<platform::RectTransform>();
    if (!rect) return true;
    const platform::Rect r = rect->screenRect();
    const platform::Rect screen{0, 0, static_cast<float>(platform::Screen::width()),
                                static_cast<float>(platform::Screen::height())};
    return r.Overlaps(screen);
}

}  // namespace

bool UiProbe::Shows(const platform::Component& element) {
    const platform::GameObject& g = element.gameObject();
    if (!element.isActiveAndEnabled() || element.destroyPending()) return false;
    if (platform::CanvasGroup::EffectiveAlpha(g) <= 0) return false;
    if (auto* graphic = dynamic_cast<const platform::Graphic*>(&element); graphic && graphic->EffectiveAlpha() <= 0)
        return false;
    return OnScreen(g);
}

Json UiProbe::VisibleTexts() const {
    Json texts = Json::object();
    for (platform::Text* text : _world.FindObjectsOfType<platform::Text>()) {
        if (!Shows(*text)) continue;
        const std::string name(ObjectLookup::ScriptName(text->gameObject().name()));
        if (!texts.contains(name)) texts[name] = text->PlainText();
    }
    return texts;
}

Json UiProbe::PressableButtons() const {
    Json names = Json::array();
    for (platform::Button* button : _world.FindObjectsOfType<platform::Button>()) {
        if (!Shows(*button) || !button->IsInteractable()) continue;
        const std::string name(ObjectLookup::ScriptName(button->gameObject().name()));
        bool seen = false;
        for (const auto& n : names) seen |= n.get<std::string>() == name;
        if (!seen) names.push_back(name);
    }
    return names;
}

platform::Button* UiProbe::FindPressable(std::string_view nameOrPath, std::string& why) const {
    const std::string quoted = "\"" + std::string(nameOrPath) + "\"";
    bool anyObject = false, anyButton = false, anyShowing = false;
    for (platform::GameObject* g : ObjectLookup(_world).FindAll(nameOrPath)) {
        anyObject = true;
        auto* button = g->GetComponent<platform::Button>();
        if (!button) continue;
        anyButton = true;
        if (!Shows(*button)) continue;
        anyShowing = true;
        if (button->IsInteractable()) return button;
    }
    if (!anyObject) why = "no button named " + quoted;
    else if (!anyButton) why = quoted + " is not a button";
    else if (!anyShowing) why = "button " + quoted + " is hidden";
    else why = "button " + quoted + " is not interactable";
    return nullptr;
}

void UiProbe::Click(platform::Ref<platform::Button> button) {
    if (platform::Button* b = button.Get(); b && Shows(*b)) b->Click();
}

}  // namespace app
