#pragma once
// A world with one full-screen overlay canvas and shorthands for building controls.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace uitest {

using namespace platform;

constexpr double FRAME = 1.0 / 60;

struct UiFixture : ::testing::Test {
    World world;
    Canvas& canvas = UiBuilder::CreateCanvas(world, "Canvas");

    UiFixture() { Log::Clear(); }

    GameObject& root() { return canvas.gameObject(); }

    Image& MakeImage(const std::string& name, GameObject& parent, Vec2 pos, Vec2 size) {
        return UiBuilder::CreateElement(name, parent, pos, size).gameObject().AddComponent<Image>();
    }
    Button& MakeButton(const std::string& name, GameObject& parent, Vec2 pos = {0, 0}, Vec2 size = {200, 100}) {
        Image& img = MakeImage(name, parent, pos, size);
        return img.gameObject().AddComponent<Button>();
    }
    Button& MakeButton(const std::string& name, Vec2 pos = {0, 0}, Vec2 size = {200, 100}) {
        return MakeButton(name, root(), pos, size);
    }
    // A full-screen panel with an image that catches touches, and its group.
    CanvasGroup& MakePanel(const std::string& name, GameObject& parent) {
        RectTransform& rt = UiBuilder::CreateStretched(name, parent);
        rt.gameObject().AddComponent<Image>();
        return rt.gameObject().AddComponent<CanvasGroup>();
    }
    Text& MakeText(const std::string& name, GameObject& parent, std::string text) {
        Text& t = UiBuilder::CreateElement(name, parent, {0, 0}, {300, 80}).gameObject().AddComponent<Text>();
        t.SetText(std::move(text));
        return t;
    }
    // The centre of the screen, where MakeButton puts buttons by default.
    static Vec2 Centre() { return {540, 960}; }
};

// UiFixture with a scripted finger source feeding the input and UI event systems.
struct UiInputFixture : UiFixture {
    ScriptedTouchSource touches;
    UiInputFixture() {
        world.System<InputSystem>().SetSource(&touches);
        world.System<UiEventSystem>();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
    // Down, a frame, up, a frame: as the script driver taps.
    void Tap(Vec2 p, int finger = 0) {
        touches.Down(finger, p);
        Frame();
        touches.Up(finger, p);
        Frame();
    }
};

}  // namespace uitest
