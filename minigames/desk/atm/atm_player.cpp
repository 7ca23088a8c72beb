/*
 * Plays the task from outside, reading pages, labels and positions from the world and answering
 * with scripted touches. Step advances a state machine: Look takes a View and picks one action,
 * that action's phase carries it out over later calls, and Settling counts down before the next
 * look. There is a single finger, so it must be lifted before the next press; swipes, strokes and
 * holds lift it in their own phase, while taps leave it to Type or Settling through _fingerDown.
 * Object names and label texts here must match the built scene.
 */
#include "minigames/desk/atm/atm_player.hpp"

#include <charconv>

#include "minigames/desk/signature/signature_pad_view.hpp"
#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace desk {
namespace {

constexpr int FINGER = 0;
const std::string SCREEN = "ATMCanvas/atmScreen/";

// An inactive object counts as absent, so a page that exists but is hidden reads the same as one
// that was never built.
const platform::GameObject* Shown(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = world.FindPath(path);
    return g && g->activeInHierarchy() ? g : nullptr;
}

std::string TextOf(const platform::World& world, const std::string& path) {
    const platform::GameObject* g = Shown(world, path);
    const platform::Text* t = g ? g->GetComponent<platform::Text>() : nullptr;
    return t ? t->PlainText() : std::string();
}

const platform::Visual* Drawn(const platform::World& world, const char* name) {
    const platform::GameObject* g = world.Find(name);
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    return v && v->IsDrawn() ? v : nullptr;
}

std::optional<platform::Vec2> OnScreen(const platform::Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(world);
    // A point with no positive depth lies behind the camera or on its plane, where its x and y
    // would be meaningless as a touch position.
    if (p.z <= 0) return std::nullopt;
    return platform::Vec2(p.x, p.y);
}

// What is on screen.
struct View {
    // The optional fields stay empty when the page is not shown or its text does not parse, so
    // Look acts on a number only after it has really been read.
    bool failPage = false;
    bool retryReady = false;
    platform::Vec2 retryAt{0, 0};
    bool padUp = false;
    bool anyPage = false;
    std::optional<int> pin;       // on the login page
    std::optional<int> need;      // on the withdraw page
    bool entryEmpty = false;      // every cell of the page shown reads "_"
    bool insertCheck = false;     // the check page asks for the check
    bool depositPage = false;
    bool depositFresh = false;    // nothing fed in yet: the hint is up
    std::optional<int> balance;   // signed dollars, on the deposit page
    std::optional<int> checkAmount;
    std::optional<platform::Vec2> card;
};

std::optional<int> SignedDollars(const std::string& text) {
    // "BALANCE: -$450" or "BALANCE: $20"
    const std::size_t dollar = text.find('$');
    if (dollar == std::string::npos) return std::nullopt;
    // The sign stands before the dollar, so it is read apart from the digits. In "BALANCE: -$450"
    // the text from the dollar on gives 450 and the character before it makes that -450. The test
    // for a position above 0 keeps the index valid.
    const bool negative = dollar > 0 && text[dollar - 1] == '-';
    const std::optional<int> value = ATMPlayer::NumberAfter(text.substr(dollar), "$");
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

// A cell that is missing or hidden reads as an empty string, not "_", so the result is false and
// typing does not begin on a page that is only partly there.
bool CellsEmpty(const platform::World& world, const std::string& page, const char* prefix, int count) {
    for (int i = 0; i < count; ++i)
        if (TextOf(world, SCREEN + page + "/" + prefix + std::to_string(i)) != "_") return false;
    return true;
}

View LookAt(const platform::World& world) {
    View v;
    if (const platform::GameObject* page = Shown(world, "ATMCanvas/pageFail")) {
        v.failPage = true;
        if (const platform::Transform* retry = page->transform().Find("buttonRetry"))
            if (const auto* rect = retry->gameObject().GetComponent<platform::RectTransform>()) {
                // The scene builds the button at scale zero, so it counts as ready only once its x
                // scale has reached 0.79.
                v.retryReady = retry->localScale().x >= 0.79f;
                v.retryAt = rect->ScreenCenter();
            }
    }
    v.padUp = SignaturePadView::Find(world).has_value();
    if (Shown(world, SCREEN + "pageLogin")) {
        v.anyPage = true;
        v.pin = ATMPlayer::NumberAfter(TextOf(world, SCREEN + "pageLogin/textPin"), "PIN = ");
        v.entryEmpty = CellsEmpty(world, "pageLogin", "pinDigit", 4);
    }
    if (Shown(world, SCREEN + "pageWithdraw")) {
        v.anyPage = true;
        v.need = ATMPlayer::NumberAfter(TextOf(world, SCREEN + "pageWithdraw/textWithdrawAmount"), "I NEED = $");
        v.entryEmpty = CellsEmpty(world, "pageWithdraw", "withdrawDigit", 3);
    }
    if (Shown(world, SCREEN + "pageCheck")) {
        v.anyPage = true;
        v.insertCheck = Shown(world, SCREEN + "pageCheck/labelInsertCheck") != nullptr;
    }
    if (Shown(world, SCREEN + "pageDeposit")) {
        v.anyPage = true;
        v.depositPage = true;
        v.depositFresh = Shown(world, SCREEN + "pageDeposit/hintDeposit") != nullptr;
        v.balance = SignedDollars(TextOf(world, SCREEN + "pageDeposit/textDepositAmount"));
    }
    if (const platform::Visual* amount = Drawn(world, "textAmount")) v.checkAmount = ATMPlayer::NumberAfter(amount->label(), "$");
    if (Drawn(world, "ATMCard"))
        if (const platform::GameObject* card = world.Find("ATMCard")) v.card = OnScreen(card->transform().position());
    return v;
}

const char* LegendOf(KeyPadType key) {
    static const char* DIGITS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (IsDigitKey(key)) return DIGITS[DigitOf(key)];
    return key == KeyPadType::Enter ? "ENTER" : "CLEAR";
}

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeATMPlayer() { return std::make_unique<ATMPlayer>(); }

// The whole rest of the text must be the number. "PIN = 4821" with the prefix "PIN = " gives 4821;
// a prefix with nothing after it, trailing characters or a value too large for int give none.
std::optional<int> ATMPlayer::NumberAfter(const std::string& text, const std::string& prefix) {
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    int value = 0;
    const char* begin = text.data() + prefix.size();
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The touch points are projected afresh on each call from where the keys stand. Children of the
// keypad without a drawn KeyLabel, and keys behind the camera, are left out.
std::vector<ATMPlayer::KeyView> ATMPlayer::ReadKeys(const platform::World& world) {
    std::vector<KeyView> keys;
    const platform::GameObject* keypad = world.Find("Keypad");
    if (!keypad) return keys;
    for (const platform::Transform* key : keypad->transform().children()) {
        const platform::Transform* label = key->Find("KeyLabel");
        const platform::Visual* legend = label ? label->gameObject().GetComponent<platform::Visual>() : nullptr;
        if (!legend || !legend->IsDrawn()) continue;
        if (std::optional<platform::Vec2> at = OnScreen(key->position())) keys.push_back({legend->label(), *at});
    }
    return keys;
}

// _waited counts down here but counts up while typing, so both Settle and BeginTyping set it
// before their phase starts.
void ATMPlayer::Settle(int frames) {
    _waited = frames;
    _phase = Phase::Settling;
}

void ATMPlayer::BeginTyping(int number) {
    _keys.clear();
    const std::string digits = std::to_string(number);
    // Relies on the digit keys of KeyPadType having the values of their digits: 4821 becomes the
    // keys 4, 8, 2, 1 and then Enter.
    for (char c : digits) _keys.push_back(static_cast<KeyPadType>(c - '0'));
    _keys.push_back(KeyPadType::Enter);
    _waited = 0;
    _phase = Phase::Typing;
}

// _fingerDown stays false during a swipe because the Swiping phase lifts the finger itself. The
// caller chooses the settling time, since a card and a check take different times to show their
// effect.
void ATMPlayer::BeginSwipe(platform::ScriptedTouchSource& touches, int settleFrames) {
    _move = 0;
    _settleAfterSwipe = settleFrames;
    ++_swipes;
    _pressedAt = {ANYWHERE_X, ANYWHERE_Y};
    touches.Down(FINGER, _pressedAt);
    _phase = Phase::Swiping;
}

void ATMPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: Look(world, touches); return;
        case Phase::Typing: Type(world, touches); return;
        case Phase::Swiping:
            if (_move < SWIPE_MOVES) {
                ++_move;
                // The finger rises by 420 / 8 = 52.5 pixels a call, from y 260 to 680, and is
                // lifted on the call after the last move.
                touches.Move(FINGER, _pressedAt + platform::Vec2(0, SWIPE_LENGTH * static_cast<float>(_move) / SWIPE_MOVES));
                return;
            }
            touches.Up(FINGER, _pressedAt + platform::Vec2(0, SWIPE_LENGTH));
            Settle(_settleAfterSwipe);
            return;
        case Phase::Signing:
            // _move starts at 1 because the first point of the stroke was already used for the
            // touch down.
            if (_move < static_cast<int>(_stroke.size())) {
                touches.Move(FINGER, _stroke[static_cast<std::size_t>(_move++)]);
                return;
            }
            touches.Up(FINGER, _stroke.back());
            ++_signatures;
            Settle(SETTLE_FRAMES);
            return;
        case Phase::Holding: {
            const View view = LookAt(world);
            // Lifted as soon as the screen no longer shows the deposit short.
            if (view.failPage || !view.depositPage || (view.balance && *view.balance >= 0)) {
                touches.Up(FINGER, _pressedAt);
                Settle(SETTLE_FRAMES);
            }
            return;
        }
        case Phase::Settling:
            if (_fingerDown) {
                touches.Up(FINGER, _pressedAt);
                _fingerDown = false;
            }
            if (--_waited <= 0) _phase = Phase::Looking;
            return;
    }
}

// The order of the tests is the priority: a failure page hides everything else, and an open
// signature pad comes before the pages behind it. At most one action is started per call.
void ATMPlayer::Look(platform::World& world, platform::ScriptedTouchSource& touches) {
    const View view = LookAt(world);
    // Kept once seen, because the check may be out of sight by the time the withdraw page asks for
    // its amount.
    if (view.checkAmount) _checkAmount = view.checkAmount;
    if (view.failPage) {
        if (!view.retryReady) return;
        _pressedAt = view.retryAt;
        touches.Down(FINGER, _pressedAt);
        _fingerDown = true;
        ++_retries;
        Settle(SETTLE_FRAMES);
        return;
    }
    if (view.padUp) {
        const std::optional<SignaturePadView::OnScreen> pad = SignaturePadView::Find(world);
        _stroke = SignaturePadView::Stroke(*pad, STROKE_POINTS);
        touches.Down(FINGER, _stroke.front());
        _move = 1;
        _phase = Phase::Signing;
        return;
    }
    // The hint must still be up, so a deposit already under way does not start a second hold. A
    // balance that could not be read starts none either.
    if (view.depositPage && view.depositFresh && view.balance && *view.balance < 0) {
        _pressedAt = {ANYWHERE_X, ANYWHERE_Y};
        touches.Down(FINGER, _pressedAt);
        ++_holds;
        _phase = Phase::Holding;
        return;
    }
    if (view.pin && view.entryEmpty) {
        BeginTyping(*view.pin);
        return;
    }
    if (view.need && view.entryEmpty) {
        // A cashed check is for the amount printed on it.
        BeginTyping(_checkAmount ? *_checkAmount : *view.need);
        return;
    }
    if (view.insertCheck) {
        // The check takes a while to go in; the page changes once it is.
        BeginSwipe(touches, INSERT_PATIENCE_FRAMES);
        return;
    }
    if (!view.anyPage && view.card) {
        // The card still in the customer's hand: where it was first seen.
        if (!_cardSeenAt) _cardSeenAt = view.card;
        // After a swipe the card moves off into the slot. Requiring it to be within 2 pixels of
        // its first position keeps the player from swiping again at a card already on its way.
        if (glm::length(*view.card - *_cardSeenAt) < 2.0f) BeginSwipe(touches, SETTLE_FRAMES);
    }
}

// A tap takes two calls, down on one and up on the next, so each key gets a separate press.
// Nothing else is done on the call that lifts the finger.
void ATMPlayer::Type(platform::World& world, platform::ScriptedTouchSource& touches) {
    if (_fingerDown) {
        touches.Up(FINGER, _pressedAt);
        _fingerDown = false;
        return;
    }
    if (_keys.empty()) {
        Settle(SETTLE_FRAMES);
        return;
    }
    const KeyPadType next = _keys.front();
    const std::vector<KeyView> keys = ReadKeys(world);
    const KeyView* key = nullptr;
    for (const KeyView& k : keys)
        if (k.legend == LegendOf(next)) key = &k;
    // Typing is given up rather than retried here; Look begins the number again only if the cells
    // then read empty.
    if (!key) {
        Settle(SETTLE_FRAMES);
        return;
    }
    if (next == KeyPadType::Enter) {
        // Enter lights up once the entry is full; a grey one would not take the touch.
        const platform::Visual* enter = Drawn(world, "KeyEnter");
        // Enter's red goes from 0.43 when disabled to 0.7 when enabled, so 0.6 is passed about 63%
        // of the way through the fade. If that takes more than 90 calls the player stops waiting
        // and looks again.
        if (!enter || enter->ResolvedColor().r < 0.6f) {
            if (++_waited > ENTER_PATIENCE_FRAMES) Settle(SETTLE_FRAMES);
            return;
        }
    }
    _pressedAt = key->screen;
    touches.Down(FINGER, _pressedAt);
    _fingerDown = true;
    ++_keysTapped;
    _keys.pop_front();
    // After Enter the screen gets a moment to answer; settling lifts the finger first.
    if (_keys.empty()) Settle(SETTLE_FRAMES);
}

}  // namespace desk
