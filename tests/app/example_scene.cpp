/*
 * Builds a small scene whose objects each give the script driver something definite to read or
 * touch. Components on the cube, the count button and the canvas react to touches, clicks, time
 * and app notices, and each writes its result into a label, so a script sees the effect as text.
 * The labels are created first because the components take references to them. The other objects
 * are fixed cases of what can be hidden, locked, covered, out of view or share a name.
 * ExampleHooks registers the builder under the scene's name and loads it.
 */
#include "example_scene.hpp"

#include <string>

#include "platform/camera/camera.hpp"
#include "platform/clock/wall_clock.hpp"
#include "platform/edges/edges.hpp"
#include "platform/event/subscription.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/render/visual.hpp"
#include "platform/routine/routine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

using namespace platform;

namespace example {
namespace {

// The returned reference lets the caller change the label further or hand it to a component.
Text& AddLabel(GameObject& parent, std::string name, Vec2 position, std::string text) {
    RectTransform& rt = UiBuilder::CreateElement(std::move(name), parent, position, {600, 80});
    Text& label = rt.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    return label;
}

// The Image gives the button an area that a touch can land on.
Button& AddButton(GameObject& parent, std::string name, Vec2 position) {
    RectTransform& rt = UiBuilder::CreateElement(std::move(name), parent, position, {300, 120});
    rt.gameObject().AddComponent<Image>();
    return rt.gameObject().AddComponent<Button>();
}

// Counts the touches that begin on its cube, through a ray from the main camera.
class TapCounter final : public Component {
public:
    explicit TapCounter(Ref<Text> label) : _label(label) {}

protected:
    void Update() override {
        for (const Touch& t : Input::touches()) {
            // Checking for Began counts a held or dragged finger once. Without a main camera there
            // is no ray to cast, so the touch is skipped.
            if (t.phase != TouchPhase::Began || !Camera::main()) continue;
            RaycastHit hit;
            // The ray tests all layers up to 100 units, and the hit must be this component's own
            // object, so a tap on another collider is not counted.
            if (Physics::Raycast(Camera::main()->ScreenPointToRay(t.position), 100, LayerMask::Everything(), &hit) &&
                hit.gameObject() == &gameObject()) {
                ++_taps;
                if (_label) _label->SetText("TAPS " + std::to_string(_taps));
            }
        }
    }

private:
    Ref<Text> _label;
    int _taps = 0;
};

// Counts clicks, saves the count (flushed only by a quit) and draws a lucky number.
class PressCounter final : public Component {
public:
    PressCounter(Ref<Text> presses, Ref<Text> lucky) : _presses(presses), _lucky(lucky) {}

protected:
    // Expects a Button on the same object and does not check for it, so the Button has to be added
    // before this component, as AddButton does. The stored count is read first, which lets the
    // label carry on from an earlier run instead of from 0.
    void Awake() override {
        _count = PlayerPrefs::GetInt("Presses", 0);
        _click = gameObject().GetComponent<Button>()->onClick.Add([this] { OnClick(); });
        if (_presses) _presses->SetText("PRESSES " + std::to_string(_count));
    }

private:
    void OnClick() {
        // Felt and heard as on a phone, for the driver's `haptics`.
        Edges::haptics().Play(HapticPreset::Light);
        Edges::sounds().Play(SoundCue::Click);
        ++_count;
        PlayerPrefs::SetInt("Presses", _count);
        PlayerPrefs::SetString("LastPressed", "buttonCount");
        if (_presses) _presses->SetText("PRESSES " + std::to_string(_count));
        // Drawn on a click and not before, so the label reads "LUCKY -" until the first press.
        if (_lucky) _lucky->SetText("LUCKY " + std::to_string(Random::Range(0, 1000000)));
    }

    Ref<Text> _presses, _lucky;
    Subscription _click;
    int _count = 0;
};

// A routine that ticks every half second of game time.
class Ticker final : public Component {
public:
    explicit Ticker(Ref<Text> label) : _label(label) {}

protected:
    void Start() override { StartRoutine(Tick()); }

private:
    Routine Tick() {
        // Runs without an end of its own. The wait comes before the count, so the first tick falls
        // at 0.5 s, and after 1.2 s the label reads "TICKS 2".
        while (true) {
            co_await Wait::Seconds(0.5);
            ++_ticks;
            if (_label) _label->SetText("TICKS " + std::to_string(_ticks));
        }
    }

    Ref<Text> _label;
    int _ticks = 0;
};

// Shows the app's pause and focus notices and the wall clock when it came back.
class PauseWatcher final : public Component {
public:
    explicit PauseWatcher(Ref<Text> label) : _label(label) {}

protected:
    void Awake() override {
        auto& app = Edges::appLifecycle();
        _pause = app.pauseChanged.Add([this](bool paused) { Note(paused ? "paused" : "resumed"); });
        _focus = app.focusChanged.Add([this](bool focus) { Note(focus ? "focus" : "blur"); });
    }

private:
    // Notices pile up in order while the time is that of the latest one: a pause followed by a
    // resume reads "paused resumed at" and the time of the resume.
    void Note(const std::string& what) {
        _seen += (_seen.empty() ? "" : " ") + what;
        if (_label) _label->SetText(_seen + " at " + WallClock::Now().ToText());
    }

    Ref<Text> _label;
    Subscription _pause, _focus;
    std::string _seen;
};

}  // namespace

void BuildExampleScene(World& world) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    // The tag marks this camera as the main one, which TapCounter needs to turn a touch into a
    // ray.
    cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject.AddComponent<Camera>();

    Canvas& canvas = UiBuilder::CreateCanvas(world, "Canvas");
    GameObject& ui = canvas.gameObject();
    Text& taps = AddLabel(ui, "textTaps", {0, 800}, "TAPS 0");
    // Holds markup until the first tick replaces it with plain text, so a script that reads it
    // early sees a label with tags.
    Text& ticks = AddLabel(ui, "textTicks", {0, 700}, "<b>TICKS</b> 0");
    // Left empty because PressCounter fills it with the saved count when it wakes.
    Text& presses = AddLabel(ui, "textPresses", {0, 600}, "");
    Text& lucky = AddLabel(ui, "textLucky", {0, 500}, "LUCKY -");
    AddLabel(ui, "_textHint", {0, 400}, "Tap the cube");
    // The object stays active and keeps its text, but at alpha 0 a player cannot see it.
    AddLabel(ui, "textFaded", {0, 300}, "unseen").SetAlpha(0);
    Text& app = AddLabel(ui, "textApp", {0, 200}, "");
    ui.AddComponent<PauseWatcher>(Ref<Text>(&app));

    Button& count = AddButton(ui, "buttonCount", {0, -600});
    count.gameObject().AddComponent<PressCounter>(Ref<Text>(&presses), Ref<Text>(&lucky));
    // Locked and hidden are different cases: this button is on screen but refuses presses, while
    // the next one's object is switched off altogether.
    AddButton(ui, "buttonLocked", {0, -750}).SetInteractable(false);
    AddButton(ui, "buttonHidden", {0, -900}).gameObject().SetActive(false);

    // Two buttons of one name: the first is faded out, so a plain name must find the second.
    GameObject& left = UiBuilder::CreateElement("PanelLeft", ui, {-300, -200}, {400, 400}).gameObject();
    // The fade sits on the panel's group and not on the button, so the button's visibility has to
    // be worked out from its parents.
    left.AddComponent<CanvasGroup>().SetAlpha(0);
    AddButton(left, "buttonTwin", {0, 0});
    GameObject& right = UiBuilder::CreateElement("PanelRight", ui, {300, -200}, {400, 400}).gameObject();
    AddButton(right, "buttonTwin", {0, 0});

    GameObject& cube = world.CreateObject("Cube");
    // Ten units ahead on the camera's axis, well within the 100 units of TapCounter's ray.
    cube.transform().SetPosition({0, 0, 10});
    cube.AddComponent<BoxCollider>(Vec3(2));
    cube.AddComponent<TapCounter>(Ref<Text>(&taps));
    cube.AddComponent<Ticker>(Ref<Text>(&ticks));

    // A button under a blocking overlay: it shows, but a finger lands on the overlay.
    AddButton(ui, "buttonCovered", {-300, -450});
    // Created after the button, so it lies on top. At 400 by 160 around the same centre it covers
    // the whole 300 by 120 button.
    UiBuilder::CreateElement("Overlay", ui, {-300, -450}, {400, 160}).gameObject().AddComponent<Image>();

    // Texts drawn in the scene: a tilted coloured sign in view, one hidden, one behind the camera.
    GameObject& sign = world.CreateObject("Sign");
    sign.transform().SetPosition({0, 3, 10});
    sign.transform().SetEulerAngles({0, 30, -90});
    // The colour is opaque red, and the bold tags cover just the first word, so the sign's plain
    // text and its markup differ.
    sign.AddComponent<Visual>(VisualShape::Text3D, Vec3(4, 1, 0.01f), Color{1, 0, 0, 1})
        .SetLabel("<b>OPEN</b> 24h");
    GameObject& hiddenSign = world.CreateObject("HiddenSign");
    hiddenSign.transform().SetPosition({0, -3, 10});
    hiddenSign.AddComponent<Visual>(VisualShape::Text3D).SetLabel("unseen");
    // Hides the drawing while the object itself stays active, unlike Ghost below, whose object is
    // inactive.
    hiddenSign.GetComponent<Visual>()->SetVisible(false);
    GameObject& backSign = world.CreateObject("BackSign");
    // The cube in view stands at z 10, so z -10 is the same distance on the far side of the
    // camera.
    backSign.transform().SetPosition({0, 0, -10});
    backSign.AddComponent<Visual>(VisualShape::Text3D).SetLabel("behind");

    // At 100 to the side and 10 ahead it lies about 84 degrees off the camera's axis. These last
    // objects have no collider or visual, just a position or an active state to find.
    world.CreateObject("FarCube").transform().SetPosition({100, 0, 10});
    world.CreateObject("BehindCube").transform().SetPosition({0, 0, -10});
    world.CreateObject("Ghost").SetActive(false);
}

// The name has to be registered before it is loaded, since LoadScene is given nothing but the
// name.
void ExampleHooks::Boot(World& world) {
    world.scenes().Register(SCENE, BuildExampleScene);
    world.scenes().LoadScene(SCENE);
}

}  // namespace example
