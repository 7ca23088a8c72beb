/*
 * Plays from what is drawn rather than from the game's own state: each Step finds the gaze spot
 * and the button caps by object name, turns their positions into screen pixels and judges a cap
 * lit by its colour. While looking, it taps the first lit button far enough from the gaze and
 * starts watching. Watching ends when no button is lit any more or patience runs out, and then it
 * looks again.
 */
#include "minigames/desk/robbery/robbery_player.hpp"

#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace desk {
namespace {

constexpr int FINGER = 0;
// These must match the object names given in robbery_scene.cpp; a cap or spot renamed there is no
// longer found here.
constexpr const char* BUTTON_CAP = "ButtonCap";
constexpr const char* GAZE_SPOT = "GazeSpot";

std::optional<platform::Vec2> OnScreen(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    // A point behind the camera can still project to an x and y within the screen, so depth is
    // tested too.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(platform::Camera::pixelWidth()) ||
        p.y > static_cast<float>(platform::Camera::pixelHeight()))
        return std::nullopt;
    return platform::Vec2(p.x, p.y);
}

// The enabled material (0.15, 0.85, 0.25) passes; the disabled red (0.85, 0.12, 0.10) and the
// pressed grey (0.45, 0.45, 0.48) both fail on green.
bool LooksGreen(const platform::Color& c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; }

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeRobberyPlayer() { return std::make_unique<RobberyPlayer>(); }

std::vector<RobberyPlayer::ButtonView> RobberyPlayer::ReadButtons(const platform::World& world) {
    std::vector<ButtonView> buttons;
    for (const platform::GameObject* g : world.FindAll(BUTTON_CAP, false)) {
        const platform::Visual* v = g->GetComponent<platform::Visual>();
        if (!v || !v->IsDrawn()) continue;
        if (std::optional<platform::Vec2> at = OnScreen(g->transform().position()))
            buttons.push_back({*at, LooksGreen(v->ResolvedColor())});
    }
    return buttons;
}

std::optional<platform::Vec2> RobberyPlayer::ReadGaze(const platform::World& world) {
    const platform::GameObject* spot = world.Find(GAZE_SPOT);
    const platform::Visual* v = spot ? spot->GetComponent<platform::Visual>() : nullptr;
    if (!v || !v->IsDrawn()) return std::nullopt;
    return OnScreen(spot->transform().position());
}

void RobberyPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: {
            const std::optional<platform::Vec2> gaze = ReadGaze(world);
            if (!gaze) return;  // no robber watching (yet, or any more)
            for (const ButtonView& button : ReadButtons(world)) {
                if (!button.lit) continue;
                const bool safe = glm::distance(button.screen, *gaze) > SAFE_PIXELS;
                if (!safe) continue;
                touches.Down(FINGER, button.screen);
                touches.Up(FINGER, button.screen);
                ++_taps;
                _waited = 0;
                _phase = Phase::Watching;
                return;
            }
            return;
        }
        case Phase::Watching: {
            // The hand takes a moment; once no button is lit the press was taken.
            bool anyLit = false;
            for (const ButtonView& button : ReadButtons(world)) anyLit = anyLit || button.lit;
            // With no button lit, looking resumes on the third watching step at the earliest; with
            // one still lit, on step 41.
            if (++_waited > PATIENCE_FRAMES || (!anyLit && _waited > 2)) _phase = Phase::Looking;
            return;
        }
    }
}

}  // namespace desk
