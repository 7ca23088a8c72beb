/*
 * Plays the inbox through scripted touches, judging each row by what is visible on screen rather
 * than by the controller's data. Step is a small state machine meant to be called once a frame: it
 * looks until the list is at rest, swipes the top row over several calls, then waits briefly and
 * looks again. The helpers turn the scene into rows sorted from top to bottom, finding objects by
 * the names InboxScene gives them, so renaming those breaks the reading.
 */
#include "minigames/puzzle/inbox/inbox_player.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_query.hpp"

namespace puzzle {
namespace {

// Down, Move and Up must all use the same finger for the touches to form one swipe.
constexpr int FINGER = 0;
// A row at rest stands still in the middle at its full height.
constexpr float REST_TOLERANCE = 0.5f;
// Rows are built 170 high, so this leaves a little slack while still telling a collapsing row from
// a resting one.
constexpr float FULL_ROW_HEIGHT = 160;
constexpr int SETTLE_FRAMES = 6;

// Going through unsigned char matters because std::tolower is undefined for negative values, which
// the bytes of non-ASCII text can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// `word` stands alone in `text` (not inside a longer word).
bool HasWord(const std::string& text, const std::string& word) {
    // A rejected match moves the search on by one character, so a later one still counts: in
    // "opinion on a pin" the first "pin" fails because of the "o" before it and the last one
    // passes.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startOk = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + word.size();
        const bool endOk = end >= text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
        if (startOk && endOk) return true;
    }
    return false;
}

// Searches depth first, a child's whole subtree before its next sibling, and never tests the
// starting object. The first match wins, so names looked up this way should be unique within a
// row.
const platform::GameObject* Child(const platform::GameObject& g, const char* name) {
    for (const platform::Transform* c : g.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (const platform::GameObject* deeper = Child(c->gameObject(), name)) return deeper;
    }
    return nullptr;
}

// A hidden or missing text reads as empty, so the verdict rests on visible words only.
std::string TextOf(const platform::GameObject& row, const char* name) {
    const platform::GameObject* g = Child(row, name);
    const platform::Text* t = g ? g->GetComponent<platform::Text>() : nullptr;
    return t && platform::UiQuery::IsVisible(*t) ? t->PlainText() : std::string();
}

// One email row as it shows on screen.
struct Row {
    const platform::GameObject* object = nullptr;
    platform::Rect screen;
    // How far the card's centre lies from the row's centre, positive to the right; near zero when
    // the card is at rest.
    float cardOffset = 0;
    bool skull = false;
    std::string subject;
    std::string body;
};

// Rows lacking a card or a picture are left out, as they could be neither measured nor judged. The
// const_casts serve only to read rectangles.
std::vector<Row> VisibleRows(const platform::World& world) {
    std::vector<Row> rows;
    for (const platform::GameObject* g : world.FindAll("Email", false)) {
        if (!platform::UiQuery::IsVisible(*g)) continue;
        Row row;
        row.object = g;
        row.screen = platform::RectTransform::Of(const_cast<platform::GameObject&>(*g)).screenRect();
        const platform::GameObject* card = Child(*g, "slidingEmail");
        const platform::GameObject* picture = Child(*g, "profileImage");
        if (!card || !picture) continue;
        row.cardOffset = platform::RectTransform::Of(const_cast<platform::GameObject&>(*card)).screenRect().center().x -
                         row.screen.center().x;
        const auto* image = picture->GetComponent<platform::Image>();
        // Relies on the skull sprite having "skull" in its name and on no avatar having it.
        row.skull = image && image->sprite().find("skull") != std::string::npos;
        row.subject = TextOf(*g, "subjectText");
        row.body = TextOf(*g, "bodyText");
        rows.push_back(std::move(row));
    }
    // A larger y is higher on the screen, so the front of the list is the top row.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.screen.center().y > b.screen.center().y; });
    return rows;
}

// Nothing moving: every row in the middle of its place at its full height.
bool Settled(const std::vector<Row>& rows) {
    // This is also true for an empty list, which is why Step tests for that separately.
    return std::all_of(rows.begin(), rows.end(), [](const Row& r) {
        return std::abs(r.cardOffset) < REST_TOLERANCE && r.screen.height >= FULL_ROW_HEIGHT;
    });
}

}  // namespace

bool InboxPlayer::ReadsLikePhishing(const std::string& subject, const std::string& body) {
    static const char* const WORDS[] = {"password", "pin",      "prize",       "won",  "lottery", "urgent",
                                        "suspended", "verify",  "immediately", "wire", "click",   "penalty"};
    static const char* const PHRASES[] = {"gift card", "bank details", ".exe", ".xyz", ".ru", "keep it secret"};
    // The space keeps the subject's last word and the body's first from merging into one, which
    // would defeat the whole-word test.
    const std::string text = Lower(subject + " " + body);
    for (const char* w : WORDS)
        if (HasWord(text, w)) return true;
    for (const char* p : PHRASES)
        if (text.find(p) != std::string::npos) return true;
    return false;
}

bool InboxPlayer::InboxShown(const platform::World& world) {
    const platform::GameObject* inbox = world.Find("pageInbox");
    if (!inbox || !platform::UiQuery::IsVisible(*inbox)) return false;
    // The lock screen fades off it first.
    const platform::GameObject* lock = world.Find("pagePattern");
    // A lock screen that does not exist counts as gone.
    return !lock || !platform::UiQuery::IsVisible(*lock);
}

void InboxPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: {
            if (!InboxShown(world)) return;
            const std::vector<Row> rows = VisibleRows(world);
            if (rows.empty() || !Settled(rows)) return;
            const Row& top = rows.front();
            // One sign is enough: the picture or the words.
            const bool phishing = top.skull || ReadsLikePhishing(top.subject, top.body);
            _direction = phishing ? -1.0f : 1.0f;
            // Left swipes run from 780 to 220 and right swipes from 300 to 860, so both stay
            // within the 1080 wide layout.
            _finger = {phishing ? LEFT_SWIPE_FROM : RIGHT_SWIPE_FROM, top.screen.center().y};
            _move = 0;
            // Counted when the finger goes down, whatever the outcome of the swipe.
            ++_swipes;
            if (phishing) ++_phishingSwipes;
            touches.Down(FINGER, _finger);
            _phase = Phase::Swiping;
            return;
        }
        case Phase::Swiping: {
            // One move per call, ten in all; the finger lifts on the call after the last move, at
            // the position already reached.
            if (_move < SWIPE_MOVES) {
                ++_move;
                _finger.x += _direction * SWIPE_STEP;
                touches.Move(FINGER, _finger);
                return;
            }
            touches.Up(FINGER, _finger);
            _phase = Phase::Watching;
            _waited = 0;
            return;
        }
        // The sixth call here returns to Looking, where Settled holds back the next swipe for as
        // long as rows are still moving.
        case Phase::Watching:
            // Let the row start on its way before looking at the list again.
            if (++_waited >= SETTLE_FRAMES) _phase = Phase::Looking;
            return;
    }
}

}  // namespace puzzle
