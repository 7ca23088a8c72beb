#include "app/ui_probe.hpp"

#include "app/object_lookup.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_query.hpp"

namespace app {

bool UiProbe::Shows(const platform::Button& button) {
    return button.isActiveAndEnabled() && platform::UiQuery::IsVisible(button.gameObject());
}

Json UiProbe::VisibleTexts() const {
    Json texts = Json::object();
    for (platform::Text* text : platform::UiQuery::VisibleTexts(_world)) {
        const std::string name(ObjectLookup::ScriptName(text->gameObject().name()));
        if (!texts.contains(name)) texts[name] = text->PlainText();
    }
    return texts;
}

Json UiProbe::PressableButtons() const {
    Json names = Json::array();
    for (platform::Button* button : platform::UiQuery::VisibleInteractableButtons(_world)) {
        if (!button->isActiveAndEnabled()) continue;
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
