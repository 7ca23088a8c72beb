/*
 * Runs the SDL window on dummy drivers and checks the path between SDL and the game. Events pushed
 * into SDL's queue are read by HandleEvents, take effect when the world steps, and Present draws
 * the outcome. Attach puts the window's touches, sounds and haptics in place of the recording
 * ones; the tests call Detach at their end, ahead of the session's Quit where there is one. The
 * tests cover a single click, three days played by mouse, a resized window and the glow that
 * stands for vibration.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <sstream>

#include "app/session.hpp"
#include "app/ui_probe.hpp"
#include "core/data/data_controller.hpp"
#include "core/flow/autoplay_registry.hpp"
#include "core/flow/game_controller.hpp"
#include "backends/sdl/sdl_front_end.hpp"
#include "core/events/event_manager.hpp"
#include "core/ui/ui_controller.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/edges/recording_sounds.hpp"
#include "platform/log/log.hpp"
#include "platform/event/subscription.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_query.hpp"
#include "sdl_game_fixture.hpp"
#include "sdl_render_fixture.hpp"

using namespace platform;

namespace {

// The window on SDL's display-less driver, events pushed into SDL's own queue, sounds played
// by SDL's dummy audio driver.
struct FrontEndTest : GameFixture {
    // SDL reads these when its video and audio start, so they are set before a test body creates
    // its window. The 1 replaces a value that is already there.
    FrontEndTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~FrontEndTest() override {
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("SDL_AUDIODRIVER");
    }

    // Takes window pixels, so a point of the game has to go through the letterbox first. Fractions
    // are cut off. A failed ASSERT leaves only this helper, not the test that called it.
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
        // Events come before the step, so the world sees them in this same frame, and Present
        // comes last to draw what they caused. A quit request is returned only after the frame is
        // finished.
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
    // The button's centre is in game coordinates, while SDL's mouse events carry window pixels.
    const Vec2 at = window.touches().letterbox().ToWindow(start->rectTransform().ScreenCenter());
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    ASSERT_TRUE(Frame(window, session));
    EXPECT_EQ(startPresses, 0) << "a press is not yet a click";
    PushMouse(SDL_MOUSEBUTTONUP, at);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Frame(window, session));
    EXPECT_EQ(startPresses, 1);
    // The click is heard: the audio device's own thread picks it up from the mixer's ring.
    ASSERT_NE(window.audio(), nullptr);
    // While the window is attached its own audio is in use, so there is no recorder to return.
    // After Detach the same call gives one again.
    EXPECT_EQ(Edges::recordingSounds(), nullptr);
    // Waits at most 200 times 5 ms, one second, and stops as soon as a voice has started. The
    // audio thread runs in real time, so stepping the world would not hurry it.
    for (int i = 0; i < 200 && window.audio()->mixer()->voicesStarted() == 0; ++i) SDL_Delay(5);
    EXPECT_GT(window.audio()->mixer()->voicesStarted(), 0);
    // Escape is the phone's back key: it opens the settings tab, and closes it again.
    for (bool open : {true, false}) {
        // Only the key going down is sent: one such event and one frame are enough to flip the
        // settings tab.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        ASSERT_TRUE(Frame(window, session));
        EXPECT_EQ(core::UIController::Instance()->isSettingsOpen(), open);
    }
    ASSERT_NE(core::UIController::Instance(), nullptr);
    EXPECT_STREQ(core::UIController::Instance()->currentPageName(), "InGame");
    // The comparison colour is what the renderer shows without a camera, so a single pixel unlike
    // it means something was drawn.
    EXPECT_GT(render_test::CountDiffering(window.frame(), 0, 0, 1080, 1920, SoftwareRenderer::NO_CAMERA_BACKGROUND), 0)
        << "the window shows the game";

    // Closing the window is a quit event; detaching hands the touches and vibration back.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A false return is how the window's loop learns that it should end.
    EXPECT_FALSE(window.HandleEvents());
    window.Detach(session.world());
    EXPECT_NE(Edges::recordingHaptics(), nullptr);
    EXPECT_NE(Edges::recordingSounds(), nullptr);
    session.Quit();
}

// A player at the window: each scene's built-in player decides where the finger goes, and
// its finger reaches the game only as mouse events through SDL's queue; the pages' buttons
// are clicked with the mouse too.
class MousePlayer {
public:
    // Only references are kept, so the window and the session must outlive the player.
    MousePlayer(SdlFrontEnd& window, app::Session& session) : _window(window), _session(session) {}

    // One frame as the window runs it, the hand's moves sent as mouse events first.
    void Frame() {
        // The task player moves this hand, not the game's input. Its moves are collected here and,
        // for finger 0 alone, sent as mouse events, since a mouse has just one pointer.
        std::vector<Touch> moves;
        _hand.Poll(moves);
        for (const Touch& t : moves)
            if (t.fingerId == 0) Send(t.phase, t.position);
        _window.HandleEvents();
        _session.world().Step(1.0 / 60);
        // Drawing happens on every eighth frame only. Events and world steps run on each frame, so
        // the play itself does not depend on it.
        if (++_frames % 8 == 0) _window.Present(_session.world());
    }
    // Waits up to `seconds` for the button to be pressable, then clicks its middle.
    bool Click(const std::string& name, double seconds) {
        app::UiProbe probe(_session.world());
        std::string why;
        // Seconds become frames at sixty a second: a wait of 3 tries up to 180 times.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (Button* b = probe.FindPressable(name, why)) {
                const Vec2 at = b->rectTransform().ScreenCenter();
                // Press and release are sent in separate frames, so the world is stepped with the
                // finger down before it comes up.
                Send(TouchPhase::Began, at);
                Frame();
                Send(TouchPhase::Ended, at);
                Frame();
                return true;
            }
            Frame();
        }
        // Marks the test as failed without stopping it; the false tells the caller to give up. The
        // reason shown is the one from the last try.
        ADD_FAILURE() << name << " never became pressable: " << why;
        return false;
    }
    // Plays the task on screen to its end page, through its failure page if need be.
    bool PlayTask() {
        core::GameController* game = core::GameController::Instance();
        // Players are registered by scene name, so the scene must have finished loading before
        // this is called. A scene without one makes the task count as not played.
        std::unique_ptr<core::TaskPlayer> player = core::AutoplayRegistry::Create(_session.world().scenes().activeSceneName());
        if (!game || !player) return false;
        // A limit of 36,000 turns, ten minutes of game time, ends a task that never closes. Frames
        // spent in Click and WaitForScene are not counted towards it.
        for (int i = 0; i < 60 * 600 && !game->TaskClosed(); ++i) {
            if (core::UIController::Instance()->isFailPageOpen()) {
                if (!Click("buttonRetry", 3)) return false;
                WaitForScene();
                // A new player for the new attempt, as the old one's progress belongs to the
                // failed one. It is made after the wait, because the name is read from the active
                // scene.
                player = core::AutoplayRegistry::Create(_session.world().scenes().activeSceneName());
                continue;
            }
            // The player puts its decision into the hand, and the Frame that follows sends it on
            // at once.
            player->Step(_session.world(), _hand);
            Frame();
        }
        return game->TaskClosed();
    }
    // Waits until neither the game controller nor the scene loader is busy and a page is up. It
    // also returns after 600 frames without that, so callers check the state they need afterwards.
    void WaitForScene() {
        for (int i = 0; i < 600; ++i) {
            const core::GameController* game = core::GameController::Instance();
            if (game && !game->IsLoadingScene() && !_session.world().scenes().loading() &&
                core::UIController::Instance()->currentPage())
                return;
            Frame();
        }
    }
    int mouseEvents() const { return _events; }

private:
    void Send(TouchPhase phase, Vec2 reference) {
        const Vec2 w = _window.touches().letterbox().ToWindow(reference);
        SDL_Event e{};
        // A mouse has no cancelled press, so a cancelled touch is sent as the button going up;
        // otherwise it would stay held.
        if (phase == TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            e.type = phase == TouchPhase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(std::lround(w.x));
            e.button.y = static_cast<int>(std::lround(w.y));
        } else if (phase == TouchPhase::Moved) {
            e.type = SDL_MOUSEMOTION;
            // Marks the left button as held during the move, which makes it a drag and not mere
            // hovering.
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = static_cast<int>(std::lround(w.x));
            e.motion.y = static_cast<int>(std::lround(w.y));
        } else {
            return;  // a finger held still sends nothing
        }
        SDL_PushEvent(&e);
        // Reached only when an event was pushed; the return above keeps resting fingers out of the
        // count.
        ++_events;
    }

    SdlFrontEnd& _window;
    app::Session& _session;
    ScriptedTouchSource _hand;
    int _frames = 0;
    int _events = 0;
};

TEST_F(FrontEndTest, TheFirstThreeDaysArePlayedWithTheMouseAlone) {
    SdlFrontEnd window(SdlFrontEnd::Options{"test", 540, 960, false});
    ASSERT_TRUE(window.ok()) << window.error();
    app::Session session(Config(), Game());
    window.Attach(session.world());
    MousePlayer player(window, session);
    for (int day = 1; day <= 3; ++day) {
        player.WaitForScene();
        const core::DataController* data = core::DataController::Instance();
        ASSERT_NE(data, nullptr);
        // Checked before playing, so a day that did not advance fails here and not somewhere
        // inside the next task.
        ASSERT_EQ(data->Day(), day);
        // Day 1 starts by itself; later days wait for their start button.
        if (day > 1) {
            ASSERT_TRUE(player.Click("buttonStart", 5));
        }
        ASSERT_TRUE(player.PlayTask()) << "day " << day << " in " << session.world().scenes().activeSceneName();
        ASSERT_TRUE(player.Click("buttonClaim", 10)) << "day " << day;
    }
    player.WaitForScene();
    EXPECT_EQ(core::DataController::Instance()->Day(), 4);
    // Each of the three days pays 30, so 90 in all; a claim paid twice or missed would show.
    EXPECT_EQ(core::DataController::Instance()->Currency(), 3 * 30);
    // Two starts and three claims make ten events when nothing is retried, so more than twenty
    // means the tasks were played by mouse too.
    EXPECT_GT(player.mouseEvents(), 20);
    window.Detach(session.world());
    session.Quit();
}

TEST_F(FrontEndTest, AResizedWindowKeepsTheGameInItsShapeAndTouchesFollow) {
    SdlFrontEnd window(SdlFrontEnd::Options{"test", 540, 960, false});
    ASSERT_TRUE(window.ok()) << window.error();
    World world;
    window.Attach(world);
    SDL_Window* handle = SDL_GetWindowFromID(window.window().id());
    ASSERT_NE(handle, nullptr);
    SDL_SetWindowSize(handle, 1000, 900);  // wider than the game: bars at the sides
    window.HandleEvents();
    world.Step(1.0 / 60);
    window.Present(world);
    EXPECT_EQ(window.frame().height(), 900);
    // 900 rows at 9:16 give 506.25 columns, cut to 506, which leaves 247 for each side bar.
    EXPECT_EQ(window.frame().width(), 506) << "drawn at the size it shows, 9:16";
    PushMouse(SDL_MOUSEBUTTONDOWN, {500, 450});
    window.HandleEvents();
    world.Step(1.0 / 60);
    ASSERT_EQ(Input::touches().size(), 1u);
    // One window pixel is 1920 / 900, about 2.1 game units, so a tolerance of 3 allows for an
    // error of one pixel.
    EXPECT_NEAR(Input::touches()[0].position.x, 540, 3) << "the middle of the window is the middle of the game";
    EXPECT_NEAR(Input::touches()[0].position.y, 960, 3);
    window.Detach(world);
}

TEST_F(FrontEndTest, AVibrationShowsAsAGlowAtTheScreensEdgesForAFewFrames) {
    SdlFrontEnd window(SdlFrontEnd::Options{"test", 540, 960, false});
    ASSERT_TRUE(window.ok()) << window.error();
    World world;
    window.Attach(world);
    EXPECT_EQ(Edges::recordingHaptics(), nullptr) << "the desktop's haptics are in place";
    // Reads the frame anew on each call, one column in from the left at half height, so it gives
    // the colour after the latest Present.
    auto edge = [&] { return window.frame().At(1, window.frame().height() / 2); };
    world.Step(1.0 / 60);
    window.Present(world);
    const Pixel calm = edge();
    Edges::haptics().Play(HapticPreset::Heavy);
    EXPECT_TRUE(Log::Contains("haptic: Heavy"));
    window.Present(world);
    EXPECT_GT(render_test::Brightness(edge()), render_test::Brightness(calm) + 0.5f);
    // The world has no camera, so away from the glow the frame holds the plain background colour.
    EXPECT_EQ(window.frame().At(window.frame().width() / 2, window.frame().height() / 2),
              PackColor(SoftwareRenderer::NO_CAMERA_BACKGROUND))
        << "the middle of the screen stays as it was";
    // The world is not stepped here: the glow runs out by the number of frames presented, not by
    // game time.
    for (int i = 0; i < HapticCue::PRESET_FRAMES; ++i) window.Present(world);
    EXPECT_EQ(edge(), calm) << "gone after a moment";
    window.Detach(world);
}

}  // namespace
