/*
 * Runs short text scripts through the script driver on a small example scene and checks the JSON
 * answers, one line for each command. The fixture turns a script into parsed answers, so the index
 * of an answer is the position of its command, counted from 0. A run without errors ends with
 * status 0, one with refused commands with 2. Runs within one test share a data folder unless the
 * test sets another, so what one run saves is there for the next. Expected times and frame numbers
 * rest on 60 frames a second.
 */
#include <gtest/gtest.h>

#include "driver_fixture.hpp"

using app::Json;

namespace {

// Keys come out in the order the answer holds them, which is not alphabetical ("ok" stands before
// "frames"), so comparing with a literal list pins the order of the fields as well as their names.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

using ScriptDriverTest = DriverFixture;

// The cases run as one script, so their order matters: move and up need the finger that down put
// on the screen, and quit has to be last because nothing after it is read.
TEST_F(ScriptDriverTest, EveryCommandAnswersOneLineOfTheExpectedShape) {
    struct Case {
        const char* command;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"frames 2", {"ok", "frames", "frame", "time"}},
        {"wait 0.25", {"ok", "frames", "frame", "time"}},
        {"down 100 100", {"ok"}},
        {"move 120 100", {"ok"}},
        {"up 120 100", {"ok"}},
        {"tap 10 10", {"ok"}},
        {"drag 10 10 500 500 0.1", {"ok", "frames"}},
        {"tap_object Cube", {"ok", "screen"}},
        {"press buttonCount", {"ok", "button"}},
        {"ad closed", {"ok", "ad"}},
        {"ad loadfail 3", {"ok", "loadfail"}},
        {"ad log", {"ads"}},
        {"clock +30", {"ok", "clock"}},
        {"background 60", {"ok", "clock"}},
        {"remote some_key {\"a\": 1}", {"ok", "key", "value"}},
        {"consent no", {"ok", "consent"}},
        {"state", {"scene", "timeScale", "texts", "buttons", "rich", "texts3d", "rich3d"}},
        {"prefs", {"prefs"}},
        {"events", {"events"}},
        {"haptics", {"haptics", "sounds"}},
        {"find Cube", {"name", "active", "world", "screen", "rotation", "color"}},
        {"relaunch", {"ok", "launch"}},
        {"crash", {"ok", "launch"}},
        {"quit", {"ok"}},
    };
    std::string script = "# every command once\n\n";
    for (const auto& c : cases) script += std::string(c.command) + "   # trailing comment\n";
    script += "state\n";  // after quit: never read

    auto answers = Answers(script);
    // Besides guarding the indexing below, the equal count shows that the comment line, the blank
    // line and the state after quit gave no answer.
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Keys(answers[i]), cases[i].keys) << cases[i].command;
    EXPECT_EQ(status, 0);
    // Answer 14 belongs to the remote command. Its value has a space inside and must arrive whole,
    // while the trailing comment is cut off.
    EXPECT_EQ(answers[14]["value"], "{\"a\": 1}") << "the value is the rest of the line";
}

TEST_F(ScriptDriverTest, BadCommandsAnswerAnErrorAndTheRunGoesOnToStatusTwo) {
    struct Case {
        const char* command;
        const char* fragment;
    };
    // Each fragment is searched for inside the error text, so a case gives just the part that
    // tells its error from similar ones. For numbers there are two stages: -1 parses and then
    // fails the range, while 1.5 for a count and soon for seconds fail as numbers. An infinite
    // value is refused as not a number too.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"frames", "expected frames N"},
        {"frames -1", "N must be from 0"},
        {"frames 1.5", "is not a whole number"},
        {"frames 1 2", "expected frames N"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -1", "seconds must be from 0"},
        {"wait inf", "is not a number"},
        {"tap 5000 10", "off the 1080x1920 screen"},
        {"tap 10", "expected tap X Y"},
        {"move 10 10", "the finger is not down"},
        {"up 10 10", "the finger is not down"},
        {"drag 0 0 10 10", "expected drag X1 Y1 X2 Y2 SECONDS"},
        {"tap_object", "expected tap_object NAME"},
        {"tap_object Nothing", "no object named \"Nothing\""},
        {"tap_object Ghost", "\"Ghost\" is not active"},
        {"tap_object FarCube", "is off the screen"},
        {"tap_object BehindCube", "is behind the camera"},
        {"press buttonHidden", "button \"buttonHidden\" is hidden"},
        {"press PanelLeft/buttonTwin", "button \"PanelLeft/buttonTwin\" is hidden"},
        {"press buttonLocked", "is not interactable"},
        {"press textTaps", "\"textTaps\" is not a button"},
        {"press Nobody", "no button named \"Nobody\""},
        {"ad maybe", "\"maybe\" is not one of"},
        {"ad loadfail", "expected ad loadfail N"},
        {"ad loadfail -2", "N must be from 0"},
        {"ad log now", "expected ad log"},
        {"haptics please", "expected haptics"},
        {"press buttonCovered", "button \"buttonCovered\" is covered by \"Canvas/Overlay\""},
        {"clock 60", "expected clock +SECONDS"},
        {"clock +soon", "is not a number"},
        {"background", "expected background SECONDS"},
        {"relaunch now", "expected relaunch"},
        {"remote KEY", "expected remote KEY VALUE"},
        {"consent maybe", "is not yes or no"},
        {"state please", "expected state"},
        {"find", "expected find NAME"},
        {"find Nobody", "no object named \"Nobody\""},
        {"autoplay 0", "DAYS must be from 1"},
        {"autoplay", "the game is not built yet"},
    };
    // This line takes answer 0, which is why case i is looked up at i + 1.
    std::string script = "frames 2\n";
    for (const auto& c : cases) script += std::string(c.command) + "\n";
    // The first down is accepted and leaves the finger on the screen, so the second is the one
    // refused. With the opening frames these three lines make the four answers beyond the cases.
    script += "down 10 10\ndown 10 10\nframes 1\n";

    auto answers = Answers(script);
    ASSERT_EQ(answers.size(), std::size(cases) + 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Json& a = answers[i + 1];
        ASSERT_TRUE(a.contains("error")) << cases[i].command << " -> " << a.dump();
        // An error answer holds the error alone, with no "ok" or partial result beside it.
        EXPECT_EQ(a.size(), 1u);
        EXPECT_NE(a["error"].get<std::string>().find(cases[i].fragment), std::string::npos)
            << cases[i].command << " -> " << a["error"];
    }
    EXPECT_EQ(answers[answers.size() - 2]["error"], "down: the finger is already down");
    EXPECT_EQ(answers.back()["ok"], true) << "the run goes on after errors";
    EXPECT_EQ(status, 2);
}

TEST_F(ScriptDriverTest, FramesAndWaitAdvanceRealAndGameTime) {
    // At 60 frames a second, frames 30 is 0.5 s. wait 1 adds 60 frames and reaches frame 90 at 1.5
    // s, wait 0.5 adds 30 more, and frames 0 is accepted and leaves the count at 120.
    auto a = Answers("frames 30\nstate\nwait 1\nwait 0.5\nframes 0\nstate\n");
    EXPECT_EQ(a[0].dump(), R"({"ok":true,"frames":30,"frame":30,"time":0.5})");
    EXPECT_EQ(a[2].dump(), R"({"ok":true,"frames":60,"frame":90,"time":1.5})");
    EXPECT_EQ(a[3]["frames"], 30);
    EXPECT_EQ(a[4]["frame"], 120);
    // The ticking routine runs on game time: two seconds of it tick more than half a second.
    const std::string early = a[1]["texts"]["textTicks"], late = a[5]["texts"]["textTicks"];
    EXPECT_EQ(late, "TICKS 3") << early;
    EXPECT_NE(early, late);
}

TEST_F(ScriptDriverTest, TapObjectHitsTheCubeThroughTheCamera) {
    auto a = Answers("frames 2\ntap_object Cube\ntap 100 1700\nstate\nfind Cube\nfind Ghost\nfind textHint\n");
    // The cube stands at x 0 and y 0 in front of the camera, so it projects to the middle of the
    // 1080x1920 screen: 1080 / 2 = 540 and 1920 / 2 = 960.
    EXPECT_EQ(a[1].dump(), R"({"ok":true,"screen":[540,960]})");
    EXPECT_EQ(a[3]["texts"]["textTaps"], "TAPS 1") << "the tap beside the cube must not count";
    EXPECT_EQ(a[4].dump(),
              R"({"name":"Cube","active":true,"world":[0,0,10],"screen":[540,960],"rotation":[0,0,0],"color":null})");
    // find answers for an inactive object too, whereas tap_object refuses Ghost because it is not
    // active.
    EXPECT_EQ(a[5]["active"], false);
    EXPECT_TRUE(a[5]["screen"].is_null()) << "at the camera itself, so nowhere on screen";
    EXPECT_EQ(a[6]["name"], "textHint") << "scripts name objects without the leading underscore";
    EXPECT_EQ(a[6]["screen"].dump(), "[540,1360]") << "a UI element's screen point is its box centre";
}

TEST_F(ScriptDriverTest, StateShowsWhatAPlayerSees) {
    auto state = Last("frames 2\nstate\n");
    EXPECT_EQ(state["scene"], example::SCENE);
    EXPECT_EQ(state["timeScale"], 1);
    // The hidden, locked and covered buttons are in the scene but left out here. buttonTwin is
    // listed once by its bare name, since the twin in the left panel is hidden.
    EXPECT_EQ(state["buttons"].dump(), R"(["buttonCount","buttonTwin"])");
    const Json& texts = state["texts"];
    EXPECT_EQ(texts["textTicks"], "TICKS 0") << "markup is stripped";
    EXPECT_EQ(texts["textHint"], "Tap the cube");
    EXPECT_FALSE(texts.contains("textFaded"));
}

TEST_F(ScriptDriverTest, StateListsTheSceneTextsAndKeepsMarkupAndColourBesideThePlainTexts) {
    auto state = Last("frames 2\nstate\n");
    EXPECT_EQ(state["texts3d"].dump(), R"({"Sign":"OPEN 24h"})") << "the hidden sign and the one behind the camera stay out";
    EXPECT_EQ(state["rich3d"]["Sign"].dump(), R"({"text":"<b>OPEN</b> 24h","color":"#FF0000FF"})");
    EXPECT_EQ(state["rich"]["textTicks"].dump(), R"({"text":"<b>TICKS</b> 0","color":"#000000FF"})");
    // Both lists keep the order of the answer, so equality asks for the same names in the same
    // order.
    std::vector<std::string> plain = Keys(state["texts"]), rich = Keys(state["rich"]);
    EXPECT_EQ(plain, rich) << "one rich entry beside every plain text";
}

TEST_F(ScriptDriverTest, FindGivesTheRotationAndTheColourAPlayerSees) {
    auto a = Answers("frames 2\nfind Sign\nfind buttonCount\nfind textHint\n");
    // Only the last angle needs folding: -90 + 360 = 270, while 0 and 30 are already in range.
    EXPECT_EQ(a[1]["rotation"].dump(), "[0,30,270]") << "-90 is folded into 0..360";
    EXPECT_EQ(a[1]["color"], "#FF0000FF");
    EXPECT_EQ(a[2]["color"], "#FFFFFFFF") << "a button's image";
    EXPECT_EQ(a[3]["color"], "#000000FF") << "a text's own colour";
}

TEST_F(ScriptDriverTest, HapticsListsTheImpactsAndSoundsSinceTheLastCallWithTheirFrames) {
    auto a = Answers("frames 2\npress buttonCount\nframes 5\npress buttonCount\nhaptics\nhaptics\n"
                     "press buttonCount\nrelaunch\nframes 2\npress buttonCount\nhaptics\n");
    // A press runs one frame of its own: after frames 2 it lands on frame 3, five more frames
    // reach 8, and the next press lands on 9.
    EXPECT_EQ(a[4].dump(), R"({"haptics":[{"kind":"Light","frame":3},{"kind":"Light","frame":9}],)"
                           R"("sounds":[{"kind":"Click","frame":3},{"kind":"Click","frame":9}]})");
    EXPECT_EQ(a[5].dump(), R"({"haptics":[],"sounds":[]})") << "each impact is told once";
    EXPECT_EQ(a[10]["haptics"].size(), 2u) << "what the launch before left unread is kept: " << a[10].dump();
    // Entry 0 comes from the launch before and entry 1 from the new one, where two frames and the
    // press make 3. Frame numbers in one list can therefore go down.
    EXPECT_EQ(a[10]["haptics"][1]["frame"], 3) << "frames count from each launch's start";
}

TEST_F(ScriptDriverTest, PressRefusesACoveredButtonAsAFingerWouldAndStateListsOnlyReachableOnes) {
    auto a = Answers("frames 2\npress buttonCovered\ntap 240 510\nstate\n");
    EXPECT_TRUE(a[1].contains("error"));
    // The press was refused with an error; the count of 0 covers the tap that followed it as well.
    EXPECT_EQ(a[3]["texts"]["textPresses"], "PRESSES 0") << "nothing pressed it";
    for (const auto& name : a[3]["buttons"]) EXPECT_NE(name, "buttonCovered");
}

TEST_F(ScriptDriverTest, PressClicksTheVisibleInteractableButtonAndTouchesReachTheUi) {
    auto a = Answers("frames 2\npress buttonTwin\npress PanelRight/buttonTwin\npress buttonCount\n"
                     "tap 540 360\nstate\n");
    // Two panels hold a buttonTwin. The bare name goes to the visible one and the answer gives its
    // full path, so this press and the next, which names the panel, reach the same button. Neither
    // adds to PRESSES, which counts 2 from buttonCount alone.
    EXPECT_EQ(a[1]["button"], "Canvas/PanelRight/buttonTwin");
    EXPECT_EQ(a[2]["ok"], true);
    EXPECT_EQ(a[3]["button"], "Canvas/buttonCount");
    EXPECT_EQ(a[5]["texts"]["textPresses"], "PRESSES 2") << "one press and one tap on the button";
    EXPECT_EQ(status, 0);
}

TEST_F(ScriptDriverTest, PrefsShowIntegersAsNumbersAndTextsAsStrings) {
    // The empty store has to be checked first: the next run uses the same folder and leaves its
    // values there.
    EXPECT_EQ(Last("frames 2\nprefs\n").dump(), R"({"prefs":{}})");
    EXPECT_EQ(Last("frames 2\npress buttonCount\nprefs\n").dump(),
              R"({"prefs":{"LastPressed":"buttonCount","Presses":1}})");
}

TEST_F(ScriptDriverTest, RelaunchKeepsFlushedPrefsAndCrashLosesUnflushedOnes) {
    // relaunch ends the launch in an orderly way, so the first press is stored and read back.
    // crash drops what was not flushed, so the third launch reads 1 again and not 2. Both commands
    // raise the launch number.
    auto a = Answers(
        "frames 2\npress buttonCount\nrelaunch\nframes 2\nstate\nprefs\n"
        "press buttonCount\ncrash\nframes 2\nstate\nprefs\n");
    EXPECT_EQ(a[2]["launch"], 2);
    EXPECT_EQ(a[4]["texts"]["textPresses"], "PRESSES 1");
    EXPECT_EQ(a[5]["prefs"]["Presses"], 1);
    EXPECT_EQ(a[7]["launch"], 3);
    EXPECT_EQ(a[9]["texts"]["textPresses"], "PRESSES 1") << "the second press was never flushed";
    EXPECT_EQ(a[10]["prefs"]["Presses"], 1);
}

TEST_F(ScriptDriverTest, TheWallClockMovesWithFramesCommandsAndRelaunches) {
    // clock +0 reads the clock without moving it. From 09:00:00, 90 s give 09:01:30 and 60 frames
    // one second more. The hour in the background gives 10:01:31, as the two frames around it last
    // only 2 / 60 s and do not show.
    auto a = Answers("clock +90\nframes 60\nclock +0\nbackground 3600\nrelaunch\nclock +0\n");
    EXPECT_EQ(a[0]["clock"], "2024-05-01 09:01:30");
    EXPECT_EQ(a[2]["clock"], "2024-05-01 09:01:31");
    EXPECT_EQ(a[3]["clock"], "2024-05-01 10:01:31") << "an hour away plus the two frames around it";
    EXPECT_EQ(a[5]["clock"], "2024-05-01 10:01:31") << "a relaunch does not turn the clock back";
}

TEST_F(ScriptDriverTest, BackgroundPausesTheAppWhileTheClockMovesOn) {
    auto state = Last("frames 2\nbackground 600\nstate\n");
    // The text keeps the order of the notices: focus lost, paused, resumed, focus back. The time
    // it shows already includes the 600 s away, 09:00:00 plus ten minutes.
    EXPECT_EQ(state["texts"]["textApp"], "blur paused resumed focus at 2024-05-01 09:10:00");
}

TEST_F(ScriptDriverTest, TheSameSeedAndScriptGiveTheSameBytes) {
    const std::string script =
        "frames 2\npress buttonCount\ntap_object Cube\ndrag 100 100 900 1500 0.3\nwait 0.7\n"
        "press buttonCount\nrelaunch\nframes 3\npress buttonCount\nclock +5\nstate\nprefs\nfind Cube\n";
    const auto baseDir = dataDir;
    // Each run gets a folder of its own, because prefs saved by an earlier run would change the
    // answers and make equal seeds look different.
    auto runIn = [&](const char* sub, std::uint64_t seed) {
        auto config = Config(seed);
        config.dataDir = baseDir / sub;
        return RunWith(config, script);
    };
    const std::string first = runIn("a", 7), second = runIn("b", 7), other = runIn("c", 8);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other) << "the lucky numbers come from the seeded source";
    EXPECT_EQ(status, 0);
}

TEST_F(ScriptDriverTest, TheEndOfTheScriptIsAnOrderlyQuit) {
    // The script has no quit command, so the press can reach the second run only if running out of
    // lines saves it.
    Run("frames 2\npress buttonCount\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Last("prefs\n")["prefs"]["Presses"], 1);
}

}  // namespace
