/*
 * Carries a scripted finger's touches through the input system to a signature pad, and turns the
 * result back into sets of pixels that a test can compare. Open raises PaperReady, which brings
 * the pad up, so it comes before any stroke that should count. Points are given as canvas pixels
 * and converted to screen points, because touches arrive in screen space. The world moves only
 * when a frame is stepped, and the touch helpers step one themselves.
 */
#pragma once
// The signature pad on a scene hub of a test's own, with the input controller it listens to,
// a scripted finger and a paper to sign.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/input/input_controller.hpp"
#include "minigames/scene_fixture.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/drawable.hpp"
#include "minigames/desk/signature/hub_sign_controller.hpp"
#include "minigames/desk/signature/sign_hub.hpp"
#include "minigames/desk/signature/signature_pad_parts.hpp"
#include "platform/camera/camera.hpp"
#include "platform/edges/edges.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/random/random.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture_2d.hpp"

namespace signtest {

using scenetest::FRAME;

// The class passes itself to its base, so PadHub and OtherHub have separate base classes although
// they share a template.
class PadHub final : public desk::SignSceneHub<PadHub> {
public:
    platform::Event<desk::Document&> PaperReady;
};
class OtherHub final : public desk::SignSceneHub<OtherHub> {};
// The event is named by a member pointer in the type, so the controller is tied at compile time to
// PadHub's PaperReady.
class PadSignController final : public desk::HubSignController<PadHub, &PadHub::PaperReady> {};

using Pixel = std::pair<int, int>;
using Pixels = std::set<Pixel>;

class SignaturePadTest : public ::testing::Test {
protected:
    platform::World world;
    platform::ScriptedTouchSource fingers;
    core::InputController* input = nullptr;
    desk::SignaturePadParts::Pad pad;
    // The hub, like the input and the controller, belongs to the world. After a test destroys the
    // hub's object this pointer must not be used again.
    PadHub* hub = nullptr;
    PadSignController* controller = nullptr;
    int completions = 0;
    // Declared after the world and the counter, so it is destroyed before them.
    platform::Subscription _counted;

    // The log, the random seed and the edges are shared by the whole program and are reset first,
    // so nothing carries over from an earlier test. The hub comes before the controller, whose
    // Init looks for it and logs an error if there is none.
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Random::Seed(7);
        platform::Edges::Reset();
        world.System<platform::InputSystem>().SetSource(&fingers);
        input = &world.CreateObject("Persistent").AddComponent<core::InputController>();
        input->EnableInput();
        hub = &world.CreateObject("PadHub").AddComponent<PadHub>();
        _counted = hub->SignCompleted.Add([this] { ++completions; });
        pad = desk::SignaturePadParts::Build(world, {});
        controller = &world.CreateObject("SignController").AddComponent<PadSignController>();
        controller->SetSceneData(pad.data);
        controller->Init();
        Frame();
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // A paper with a place for its signature.
    desk::Document& Paper(const char* name = "Check") {
        platform::GameObject& paper = world.CreateObject(name);
        platform::GameObject& sign = world.CreateObject("signSprite", &paper.transform());
        auto& document = paper.AddComponent<desk::Document>();
        document.SetSignSprite(sign.AddComponent<platform::SpriteRenderer>(), 200);
        return document;
    }
    desk::Document& Open() {
        desk::Document& paper = Paper();
        // The handlers run inside Raise, so the pad is already up when Open returns, without a
        // frame in between.
        hub->PaperReady.Raise(paper);
        return paper;
    }

    void Frame() { world.Step(FRAME); }
    desk::Drawable& canvas() { return *pad.drawable; }
    platform::Texture2D& texture() { return *canvas().texture(); }
    platform::Transform& canvasTransform() { return canvas().transform(); }

    // The screen point over a pixel of the canvas texture, wherever and however big the canvas is.
    platform::Vec2 ScreenOf(int px, int py) {
        const platform::Sprite& sprite = *canvas().sprite();
        const float ppu = sprite.pixelsPerUnit();
        // Pixels count from the bottom left corner, local units from the sprite's centre. On a
        // rect 400 wide, pixel 300 lies 300 - 200 = 100 pixels right of the centre, then divided
        // by the pixels per unit. TransformPoint adds the canvas's own position and scale.
        const platform::Vec3 local((static_cast<float>(px) - sprite.rect().width * 0.5f) / ppu,
                                   (static_cast<float>(py) - sprite.rect().height * 0.5f) / ppu, 0);
        return platform::Vec2(pad.camera->WorldToScreenPoint(canvasTransform().TransformPoint(local)));
    }
    // Far to the side of the pad.
    platform::Vec2 OffCanvas() { return ScreenOf(-400, 80); }

    // One call is one touch event in one frame, which is why tests can count impacts by counting
    // calls.
    void Down(platform::Vec2 p) {
        fingers.Down(0, p);
        Frame();
    }
    void Move(platform::Vec2 p) {
        fingers.Move(0, p);
        Frame();
    }
    void Up(platform::Vec2 p) {
        fingers.Up(0, p);
        Frame();
    }

    static Pixels Inked(const platform::Texture2D& t) {
        Pixels out;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.GetPixel(x, y) == desk::Drawable::Pen_Colour) out.insert({x, y});
        return out;
    }
    Pixels Inked() { return Inked(texture()); }
    // The pen square around a pixel, cut at the canvas's edges.
    static Pixels Square(int cx, int cy) {
        // The pen reaches r pixels to each side, so a whole square is 2r + 1 wide. With r = 5 that
        // is 11 x 11 = 121 pixels; around (1, 1) the range -4 to 6 is cut to 0 to 6, leaving 7 x 7
        // = 49.
        Pixels out;
        const int r = desk::Drawable::Pen_Width;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (x >= 0 && y >= 0 && x < desk::SignaturePadParts::CANVAS_WIDTH && y < desk::SignaturePadParts::CANVAS_HEIGHT)
                    out.insert({x, y});
        return out;
    }
    // Looking for pen ink alone would accept a canvas filled with some other colour, so a corner
    // pixel must also be clear.
    bool Clean() { return Inked().empty() && texture().GetPixel(0, 0) == platform::Color::Clear(); }
};

}  // namespace signtest
