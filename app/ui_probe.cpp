/*
 * Answers what a player can read and press by asking the world afresh on every call. A button has
 * to pass three stages: it shows, it is interactable, and a raycast at its centre lands on it.
 * CoverAt makes that last test, and the button list, the search and the click all depend on it.
 * The search hands back a bare pointer, while the click takes a reference that may have gone empty
 * and runs the stages again.
 */
#include "app/ui_probe.hpp"

#include <set>

#include "app/object_lookup.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_query.hpp"
#include "platform/ui/ui_raycaster.hpp"

namespace app {

bool UiProbe::Shows(const platform::Button& button) {
    return button.isActiveAndEnabled() && platform::UiQuery::IsVisible(button.gameObject());
}

const platform::GameObject* UiProbe::CoverAt(const platform::World& world, const platform::Button& button,
                                             bool& covered) {
    // Set before the early returns, so null with `covered` still true means nothing catches the
    // touch, while null with false means the button itself is hit.
    covered = true;
    const auto* rect = button.gameObject().GetComponent<platform::RectTransform>();
    if (!rect) return nullptr;
    // The same test a finger meets: the topmost graphic under it picks the control it works.
    platform::Graphic* hit = platform::UiRaycaster::Raycast(world, rect->ScreenCenter());
    if (!hit) return nullptr;
    platform::Selectable* control = platform::UiEventSystem::ControlOf(hit->gameObject());
    // Controls are compared by address: a graphic that ControlOf resolves to this button does not
    // cover it, while one that resolves to null does.
    covered = control != &button;
    return covered ? &hit->gameObject() : nullptr;
}

bool UiProbe::Reachable(const platform::World& world, const platform::Button& button) {
    bool covered = true;
    CoverAt(world, button, covered);
    return !covered;
}

Json UiProbe::VisibleTexts() const {
    Json texts = Json::object();
    std::set<std::string, std::less<>> seen;
    for (platform::Text* text : platform::UiQuery::VisibleTexts(_world)) {
        std::string name(ObjectLookup::ScriptName(text->gameObject().name()));
        if (seen.insert(name).second) texts[name] = text->PlainText();
    }
    return texts;
}

Json UiProbe::RichTexts() const {
    Json texts = Json::object();
    std::set<std::string, std::less<>> seen;
    for (platform::Text* text : platform::UiQuery::VisibleTexts(_world)) {
        std::string name(ObjectLookup::ScriptName(text->gameObject().name()));
        if (seen.insert(name).second)
            texts[name] = Json{{"text", text->text()}, {"color", JsonFormat::Colour(text->color())}};
    }
    return texts;
}

Json UiProbe::PressableButtons() const {
    Json names = Json::array();
    std::set<std::string, std::less<>> seen;
    for (platform::Button* button : platform::UiQuery::VisibleInteractableButtons(_world)) {
        if (!button->isActiveAndEnabled() || !Reachable(_world, *button)) continue;
        std::string name(ObjectLookup::ScriptName(button->gameObject().name()));
        // A name is claimed only after the reach test, so a covered button does not shut out a
        // pressable namesake later in the list.
        if (seen.insert(name).second) names.push_back(std::move(name));
    }
    return names;
}

platform::Button* UiProbe::FindPressable(std::string_view nameOrPath, std::string& why) const {
    const std::string quoted = "\"" + std::string(nameOrPath) + "\"";
    // The flags gather over all matches, so the reason tells the furthest stage any of them got
    // to: with one hidden match and one that shows but is not interactable, it says "is not
    // interactable".
    bool anyObject = false, anyButton = false, anyShowing = false, anyInteractable = false;
    std::string cover;
    for (platform::GameObject* g : ObjectLookup(_world).FindAll(nameOrPath)) {
        anyObject = true;
        auto* button = g->GetComponent<platform::Button>();
        if (!button) continue;
        anyButton = true;
        if (!Shows(*button)) continue;
        anyShowing = true;
        if (!button->IsInteractable()) continue;
        anyInteractable = true;
        bool covered = true;
        const platform::GameObject* over = CoverAt(_world, *button, covered);
        if (!covered) return button;
        if (cover.empty() && over) cover = ObjectLookup::PathOf(*over);
    }
    if (!anyObject) why = "no button named " + quoted;
    else if (!anyButton) why = quoted + " is not a button";
    else if (!anyShowing) why = "button " + quoted + " is hidden";
    else if (!anyInteractable) why = "button " + quoted + " is not interactable";
    else if (cover.empty()) why = "button " + quoted + " cannot be touched: nothing catches a touch at its centre";
    else why = "button " + quoted + " is covered by " + std::string("\"").append(cover).append("\"");
    return nullptr;
}

void UiProbe::Click(platform::Ref<platform::Button> button) {
    // The button's state may have changed since it was found; one that fails a stage now is left
    // alone without a message.
    if (platform::Button* b = button.Get(); b && Shows(*b) && b->IsInteractable() && Reachable(b->gameObject().world(), *b))
        b->Click();
}

}  // namespace app
