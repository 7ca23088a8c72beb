#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <sstream>

#include "app/session.hpp"
#include "backends/sdl/sdl_front_end.hpp"
#include "core/events/event_manager.hpp"
#include "core/ui/ui_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/log/log.hpp"
#include "platform/event/subscription.hpp"
#include "platform/ui/ui_query.hpp"
#include "sdl_game_fixture.hpp"
#include "sdl_render_fixture.hpp"

using namespace platform;

namespace {

// The window on SDL's display-less driver, events pushed into SDL's own queue.
struct FrontEndTest : GameFixture {
    FrontEndTest() { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~FrontEndTest() override { ::unsetenv("SDL_VIDEODRIVER"); }

    static void PushMouse(Uint32 type, Vec2 window) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(window.x);
        e.button.y = static_cast<int>(window.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // One frame as the window runs it, at a fixed step.
    static bool Frame(SdlFrontEnd& window, app::Session& session) {
        const bool open = window.HandleEvents();
        session.world().Step(1.0 / 60);
        window.Present(session.world());
        return open;
    }
};

TEST_F(FrontEndTest, AMouseClickOnTheStartButtonReachesTheGameThroughSdlsEvents) {
    SdlFrontEnd window(SdlFrontEnd::Options{"test", 540, 960, false});
    ASSERT_TRUE(window.ok()) << window.error();
    app::Session session(Config(), Game());
    std::ostringstream progress;
    // Day 1 starts by itself: play it headless, then the window takes over on day 2's start page.
    ASSERT_FALSE(app::JsonFormat::IsError(session.hooks().Autoplay(session, 1, progress))) << progress.str();
    session.RunFrames(60);
    window.Attach(session.world());
    int startPresses = 0;
    const Subscription counted = core::EventManager::Instance().StartButtonPressed.Add([&] { ++startPresses; });

    Button* start = UiQuery::FindButton(session.world(), "buttonStart");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->IsInteractable());
    const Vec2 at = window.touches().letterbox().ToWindow(start->rectTransform().ScreenCenter());
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    ASSERT_TRUE(Frame(window, session));
    EXPECT_EQ(startPresses, 0) << "a press is not yet a click";
    PushMouse(SDL_MOUSEBUTTONUP, at);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Frame(window, session));
    EXPECT_EQ(startPresses, 1);
    ASSERT_NE(core::UIController::Instance(), nullptr);
    EXPECT_STREQ(core::UIController::Instance()->currentPageName(), "InGame");
    EXPECT_GT(render_test::CountDiffering(window.frame(), 0, 0, 1080, 1920, SoftwareRenderer::NO_CAMERA_BACKGROUND), 0)
        << "the window shows the game";

    // Closing the window is a quit event; detaching hands the touches and vibration back.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.HandleEvents());
    window.Detach(session.world());
    EXPECT_NE(Edges::recordingHaptics(), nullptr);
    session.Quit();
}

TEST_F(FrontEndTest, AVibrationShowsAsAGlowAtTheScreensEdgesForAFewFrames) {
    SdlFrontEnd window(SdlFrontEnd::Options{"test", 540, 960, false});
    ASSERT_TRUE(window.ok()) << window.error();
    World world;
    window.Attach(world);
    EXPECT_EQ(Edges::recordingHaptics(), nullptr) << "the desktop's haptics are in place";
    auto edge = [&] { return window.frame().At(1, window.frame().height() / 2); };
    world.Step(1.0 / 60);
    window.Present(world);
    const Pixel calm = edge();
    Edges::haptics().Play(HapticPreset::Heavy);
    EXPECT_TRUE(Log::Contains("haptic: Heavy"));
    window.Present(world);
    EXPECT_GT(render_test::Brightness(edge()), render_test::Brightness(calm) + 0.5f);
    EXPECT_EQ(window.frame().At(window.frame().width() / 2, window.frame().height() / 2),
              PackColor(SoftwareRenderer::NO_CAMERA_BACKGROUND))
        << "the middle of the screen stays as it was";
    for (int i = 0; i < HapticCue::PRESET_FRAMES; ++i) window.Present(world);
    EXPECT_EQ(edge(), calm) << "gone after a moment";
    window.Detach(world);
}

}  // namespace
