/*
 * Builds a developer panel in code and wires its two buttons to wiping the saved values or forcing
 * a win. BuildDebugMenu puts the DebugMenuu component on the canvas root and everything visible on
 * a child named "panel". Show, Hide and isShown look that child up by name, so the component stays
 * active while the panel is off. A forced win goes through the same TaskCompleted event that
 * GameController listens to. With NDEBUG defined, none of this is compiled.
 */
#include "core/debug/debug_menuu.hpp"
#ifndef NDEBUG

#include "core/events/event_manager.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace core {

namespace {

constexpr int SORT_ORDER = 1000;  // above everything

platform::Button& MenuButton(platform::GameObject& parent, const char* name, const char* label, platform::Vec2 position) {
    platform::RectTransform& rt = platform::UiBuilder::CreateElement(name, parent, position, {560, 140});
    platform::Image& image = rt.gameObject().AddComponent<platform::Image>();
    image.SetColor({0.6f, 0.1f, 0.6f, 1});
    platform::Button& button = rt.gameObject().AddComponent<platform::Button>();
    button.SetTargetGraphic(&image);
    platform::Text& text = platform::UiBuilder::CreateStretched(std::string("label") + name, rt.gameObject())
                               .gameObject()
                               .AddComponent<platform::Text>();
    text.SetText(label);
    text.SetFontSize(48);
    text.SetColor(platform::Color::White());
    return button;
}

}  // namespace

void DebugMenuu::Awake() { gameObject().world().DontDestroyOnLoad(gameObject()); }

// The wipe takes the stored A/B assignments with it, so ABManager draws new variants on the next
// start.
void DebugMenuu::RefreshAb() {
    platform::Log::Info(DELETED_MESSAGE);
    platform::PlayerPrefs::DeleteAll();
    platform::Edges::appLifecycle().Quit();
}

void DebugMenuu::NextLevelClicked() {
    // A pressed skip button leaves the time scale at 0, so it goes back to 1 before the win is
    // raised.
    platform::Time::SetTimeScale(1);
    EventManager::Instance().TaskCompleted.Raise();
    Hide();
}

void DebugMenuu::Bind(platform::Button& refresh, platform::Button& nextLevel) {
    // Drops earlier subscriptions first, so binding twice does not make one click run its handler
    // twice.
    _buttons.Clear();
    _buttons += refresh.onClick.Add([this] { RefreshAb(); });
    _buttons += nextLevel.onClick.Add([this] { NextLevelClicked(); });
}

void DebugMenuu::Show() {
    if (platform::Transform* panel = transform().Find("panel")) panel->gameObject().SetActive(true);
}

void DebugMenuu::Hide() {
    if (platform::Transform* panel = transform().Find("panel")) panel->gameObject().SetActive(false);
}

bool DebugMenuu::isShown() const {
    const platform::Transform* panel = transform().Find("panel");
    return panel && panel->gameObject().activeSelf();
}

DebugMenuu& BuildDebugMenu(platform::World& world) {
    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, DebugMenuu::ROOT_NAME, SORT_ORDER);
    platform::GameObject& root = canvas.gameObject();
    DebugMenuu& menu = root.AddComponent<DebugMenuu>();
    platform::GameObject& panel = platform::UiBuilder::CreateStretched("panel", root).gameObject();
    platform::Image& dim = panel.AddComponent<platform::Image>();
    dim.SetColor({0, 0, 0, 0.5f});
    // Centres 240 apart with buttons 140 high leave a gap of 100.
    platform::Button& refresh = MenuButton(panel, "buttonRefreshAb", "DELETE ALL AND QUIT", {0, 120});
    platform::Button& next = MenuButton(panel, "buttonNextLevel", "NEXT LEVEL", {0, -120});
    menu.Bind(refresh, next);
    panel.SetActive(false);
    return menu;
}

}  // namespace core
#endif
