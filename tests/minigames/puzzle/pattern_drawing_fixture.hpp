#pragma once
// The PatternDrawing scene on the shared scene fixture: the player's record, the recorded
// haptics, a finger that draws through dots by grid place and one that swipes email rows.
#include <algorithm>
#include <string>
#include <vector>

#include "core/data/data_controller.hpp"
#include "minigames/counter/counter_scene_fixture.hpp"
#include "minigames/puzzle/inbox/inbox_controller.hpp"
#include "minigames/puzzle/inbox/sliding_email.hpp"
#include "minigames/puzzle/pattern/pattern.hpp"
#include "minigames/puzzle/pattern/pattern_controller.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_controller.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_scene.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_ui_controller.hpp"
#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "minigames/puzzle/pattern/pattern_item.hpp"
#include "platform/edges/edges.hpp"
#include "platform/edges/recording_haptics.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"

namespace patterntest {

using countertest::FRAME;
using platform::HapticPreset;
using platform::Vec2;

class PatternDrawingTest : public countertest::CounterSceneTest {
protected:
    core::DataController* data = nullptr;

    PatternDrawingTest() : CounterSceneTest(1414) {}

    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        CounterSceneTest::SetUp();
    }
    // Rows are worked through the interface, as on a phone.
    void AddSystems() override { world.System<platform::UiEventSystem>(); }
    void AddServices(platform::GameObject& persistent) override {
        data = &persistent.AddComponent<core::DataController>();
        data->SubscribeEvents();
        data->LoadData();
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // The scene as loaded after `lastPattern` was the one played before (-1: none yet).
    void Build(int lastPattern = -1, int difficultyIndex = 0) {
        platform::PlayerPrefs::SetInt(puzzle::PatternController::KEY_PATTERN_INDEX, lastPattern);
        BuildScene(puzzle::BuildPatternDrawingScene, difficultyIndex);
    }
    void BuildAndStart(int lastPattern = -1) {
        Build(lastPattern);
        Start();
        Frame();
    }

    puzzle::PatternEventManager& hub() { return *puzzle::PatternEventManager::Instance(); }
    puzzle::PatternController& patterns() { return *world.FindObjectOfType<puzzle::PatternController>(); }
    puzzle::Pattern& pattern() { return *patterns().pattern(); }
    puzzle::InboxController& inbox() { return *world.FindObjectOfType<puzzle::InboxController>(true); }
    puzzle::PatternDrawingUIController& ui() { return *world.FindObjectOfType<puzzle::PatternDrawingUIController>(true); }
    puzzle::PatternDrawingController& root() { return *world.FindObjectOfType<puzzle::PatternDrawingController>(); }

    // The dot at a grid place, or null.
    puzzle::PatternItem* Dot(int row, int col) {
        for (platform::GameObject* g : world.FindAll("Dot", true))
            if (auto* d = g->GetComponent<puzzle::PatternItem>(); d && d->row == row && d->col == col) return d;
        return nullptr;
    }
    Vec2 At(int row, int col) { return Dot(row, col)->rect().ScreenCenter(); }
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (platform::GameObject* g : world.FindAll("Dot", true))
            if (auto* d = g->GetComponent<puzzle::PatternItem>()) lit.push_back(d->IsSelected);
        return lit;
    }
    int LitCount() {
        const auto lit = Lit();
        return static_cast<int>(std::count(lit.begin(), lit.end(), true));
    }

    // The finger goes down at a dot and glides through the others in order, a few frames each.
    void Press(Vec2 p) {
        fingers.Down(0, p);
        _finger = p;
        Frame();
    }
    void GlideTo(Vec2 to, int steps = 6) {
        const Vec2 from = _finger;
        for (int s = 1; s <= steps; ++s) {
            _finger = from + (to - from) * (static_cast<float>(s) / steps);
            fingers.Move(0, _finger);
            Frame();
        }
    }
    void Lift() {
        fingers.Up(0, _finger);
        Frame();
    }
    struct Cell {
        int row;
        int col;
    };
    void Stroke(const std::vector<Cell>& way, bool lift = true) {
        Press(At(way.front().row, way.front().col));
        for (std::size_t i = 1; i < way.size(); ++i) GlideTo(At(way[i].row, way[i].col));
        if (lift) Lift();
    }
    // The way through the first pattern (3 x 3, start top left): a snake.
    static std::vector<Cell> SnakeOfPatternZero() {
        return {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    }
    // Unlocks the phone and waits for the lock screen to have faded off the inbox.
    void Unlock() {
        Stroke(SnakeOfPatternZero());
        Seconds(0.8);
    }

    std::vector<puzzle::SlidingEmail*> Emails() {
        std::vector<puzzle::SlidingEmail*> out;
        for (platform::GameObject* g : world.FindAll("Email", true))
            if (auto* e = g->GetComponent<puzzle::SlidingEmail>()) out.push_back(e);
        return out;
    }
    puzzle::SlidingEmail* FirstEmail(bool phishing) {
        for (auto* e : Emails())
            if (e->isPhish() == phishing && e->state() != puzzle::EmailState::Ending) return e;
        return nullptr;
    }
    Vec2 RowCentre(const puzzle::SlidingEmail& e) { return platform::RectTransform::Of(e.gameObject()).ScreenCenter(); }
    // A finger laid on a row and drawn sideways by `dx` pixels; `lift` false keeps it there.
    void Swipe(const puzzle::SlidingEmail& e, float dx, bool lift = true) {
        const Vec2 c = RowCentre(e);
        Press({dx > 0 ? 300.0f : 780.0f, c.y});
        GlideTo(_finger + Vec2(dx, 0), 10);
        if (lift) Lift();
    }
    void SwipeRight(const puzzle::SlidingEmail& e) { Swipe(e, 560); }
    void SwipeLeft(const puzzle::SlidingEmail& e) { Swipe(e, -560); }
    void SwipeCorrectly(const puzzle::SlidingEmail& e) { Swipe(e, e.isPhish() ? -560.0f : 560.0f); }

    std::vector<HapticPreset> Haptics() {
        std::vector<HapticPreset> out;
        if (auto* h = platform::Edges::recordingHaptics())
            for (const auto& r : h->records()) out.push_back(r.preset);
        return out;
    }
    int HapticCount(HapticPreset p) {
        const auto all = Haptics();
        return static_cast<int>(std::count(all.begin(), all.end(), p));
    }
    void ClearHaptics() {
        if (auto* h = platform::Edges::recordingHaptics()) h->Clear();
    }
    platform::GameObject* Named(const char* name) { return world.Find(name, true); }
    platform::Image& FlashImage() { return *Named("flashImage")->GetComponent<platform::Image>(); }
    std::string Badge() { return Named("textInboxBadge")->GetComponent<platform::Text>()->text(); }

private:
    Vec2 _finger{0, 0};
};

}  // namespace patterntest
