#include "minigames/puzzle/coinsort/coinsort_player.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/camera/camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace puzzle {
namespace {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

constexpr int FINGER = 0;
constexpr const char* SLOT_FLOOR = "SlotFloor";
constexpr const char* COIN_FACE = "CoinFace";
constexpr const char* BOWL_BASE = "BowlBase";
constexpr const char* TUBE = "Tube";
constexpr const char* TUBE_GLASS = "TubeGlass";
constexpr const char* HOLD_AREA = "holdArea";
constexpr const char* KIND_BUTTONS = "kindButtons";
constexpr const char* BUTTON_COIN_PREFIX = "buttonCoin";
constexpr const char* HIGHLIGHT_PREFIX = "highlight";

// How the finger moves the tube: a few pixels a frame, steadily.
constexpr float MAX_FINGER_STEP = 14.0f;
constexpr float FINGER_GAIN = 0.35f;
// Where the tube is near enough to what it heads for, in world units.
constexpr float ARRIVED = 0.05f;
// Coins above this lie in the tube or fly; coins lying in the bowl are below it.
constexpr float LYING_HEIGHT = 0.2f;
constexpr float COIN_RADIUS = 0.062f;
constexpr int SELECT_FRAMES = 3;
constexpr int SETTLE_FRAMES = 8;
constexpr int IDLE_FRAMES = 15;
// Gathering stops when this many are held, or when nothing more is caught for a while.
constexpr int ENOUGH_HELD = 110;
constexpr int FRUITLESS_FRAMES = 45;
constexpr int MAX_SWEEP_FRAMES = 60 * 20;
// How far a drop point keeps from the slot's borders, and the round it looks at for coins.
constexpr float DROP_CLEARANCE = 0.2f;
// Coins of a kind short of 100% lying higher than this sit on a pile, maybe above the slot.
constexpr float PILE_HEIGHT = 0.1f;
// How far inside the floor's edge the tube's middle stays.
constexpr float RIM_KEEP_OFF = 0.1f;
// The drop point lies this far out along the middle of the slot, as a share of its radius.
constexpr float DROP_RADIUS = 0.55f;
// A coin the tube has hovered over this long without taking it is left alone for a while
// (it lies home already, or under the border): coins near where it lay are passed over.
constexpr int HOVER_FRAMES = 20;
constexpr float IGNORE_RADIUS = 0.03f;
constexpr int IGNORE_FRAMES = 60 * 15;
// The skip button sits at the right edge; a finger never goes down there.
constexpr float SAFE_RIGHT = 820.0f;

const platform::Visual* Drawn(const platform::GameObject* g) {
    const platform::Visual* v = g ? g->GetComponent<platform::Visual>() : nullptr;
    return v && v->IsDrawn() ? v : nullptr;
}

std::optional<Vec2> OnScreen(const Vec3& world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0) return std::nullopt;
    return Vec2(p.x, p.y);
}

// Colours compared by hue and saturation: the slots wear darker tints of their coins.
float ColorDistance(const Color& a, const Color& b) {
    const float ma = std::max({a.r, a.g, a.b, 1e-3f}), mb = std::max({b.r, b.g, b.b, 1e-3f});
    const float dr = a.r / ma - b.r / mb, dg = a.g / ma - b.g / mb, db = a.b / ma - b.b / mb;
    return dr * dr + dg * dg + db * db;
}

template <class V>
int Nearest(const Color& c, const std::vector<V>& views) {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const float d = ColorDistance(c, views[i].color);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

float Yaw(const Vec3& v) { return std::atan2(v.x, v.z) * platform::kRad2Deg; }

float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::optional<int> ParsePercent(const std::string& text) {
    if (text.size() < 2 || text.back() != '%') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size() - 1;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// What the player makes of the scene this frame.
struct Seen {
    std::vector<CoinSortPlayer::SlotView> slots;
    std::vector<CoinSortPlayer::CoinView> coins;
    std::vector<CoinSortPlayer::ButtonView> buttons;
    std::vector<int> slotGroup;   // button of each slot
    std::vector<int> coinGroup;   // button of each coin
    std::vector<int> share;       // the percentage each button's kind shows, or -1
    std::vector<char> strict;     // below 100% with no coin plainly astray: look closer
    Vec3 bowlCentre{0, 0, 0};
    float bowlRadius = 0;
    float floorRadius = 0;
    bool haveBowl = false;
    Vec3 tube{0, 0, 0};
    float tubeRadius = 0;
    bool haveTube = false;
    platform::Rect holdArea;
    bool haveHoldArea = false;
};

Seen Look(const platform::World& world) {
    Seen s;
    s.slots = CoinSortPlayer::ReadSlots(world);
    s.coins = CoinSortPlayer::ReadCoins(world);
    s.buttons = CoinSortPlayer::ReadButtons(world);
    for (const auto& slot : s.slots) s.slotGroup.push_back(Nearest(slot.color, s.buttons));
    for (const auto& coin : s.coins) s.coinGroup.push_back(Nearest(coin.color, s.buttons));
    // Each percentage stands on a plate in its slot's colour.
    s.share.assign(s.buttons.size(), -1);
    s.strict.assign(s.buttons.size(), 0);
    for (const platform::Visual* v : world.FindObjectsOfType<platform::Visual>()) {
        if (v->shape() != platform::VisualShape::Text3D || !v->IsDrawn()) continue;
        const std::optional<int> p = ParsePercent(v->label());
        const platform::Transform* plate = v->transform().parent();
        const platform::Visual* look = plate ? Drawn(&plate->gameObject()) : nullptr;
        if (!p || !look) continue;
        if (const int g = Nearest(look->ResolvedColor(), s.buttons); g >= 0) s.share[static_cast<std::size_t>(g)] = *p;
    }
    if (const platform::GameObject* base = world.Find(BOWL_BASE); const platform::Visual* v = Drawn(base)) {
        s.bowlCentre = base->transform().position();
        s.bowlCentre.y = 0;
        s.bowlRadius = 0.5f * v->size().x;
        s.haveBowl = true;
    }
    for (const platform::GameObject* g : world.FindAll(SLOT_FLOOR, false))
        if (const platform::Visual* v = Drawn(g)) s.floorRadius = std::max(s.floorRadius, 0.5f * v->size().x);
    if (const platform::GameObject* tube = world.Find(TUBE)) {
        s.tube = tube->transform().position();
        if (const platform::Visual* glass = Drawn(world.Find(TUBE_GLASS))) s.tubeRadius = 0.5f * glass->size().x;
        s.haveTube = true;
    }
    if (const platform::GameObject* hold = world.Find(HOLD_AREA); hold && hold->activeInHierarchy())
        if (const auto* rt = hold->GetComponent<platform::RectTransform>()) {
            s.holdArea = rt->screenRect();
            s.haveHoldArea = true;
        }
    return s;
}

// The slot whose sector holds a point of the bowl, or -1.
int SlotAt(const Seen& s, const Vec3& p) {
    const Vec3 d{p.x - s.bowlCentre.x, 0, p.z - s.bowlCentre.z};
    const float yaw = Yaw(d);
    for (std::size_t i = 0; i < s.slots.size(); ++i)
        if (AngleGap(yaw, s.slots[i].yaw) <= s.slots[i].sweep / 2) return static_cast<int>(i);
    return -1;
}

// Lying in the bowl with its middle outside the slot of its own colour. A coin that reaches
// into its slot at all counts as home there (the percentage says so), so one over the border
// is left alone, and a kind at 100% is done. When a kind is short of 100% with no coin plainly
// astray, its coins near a border or the middle are looked at too.
bool Misplaced(const Seen& s, std::size_t coin) {
    const Vec3& p = s.coins[coin].position;
    if (p.y > LYING_HEIGHT) return false;
    const int group = s.coinGroup[coin];
    if (group < 0 || s.share[static_cast<std::size_t>(group)] == 100) return false;
    const Vec3 d{p.x - s.bowlCentre.x, 0, p.z - s.bowlCentre.z};
    const float r = glm::length(d);
    if (r > s.bowlRadius) return false;  // off the bowl: it is put back by itself
    const bool strict = s.strict[static_cast<std::size_t>(group)] != 0;
    if (r < (strict ? 2 * COIN_RADIUS : COIN_RADIUS)) return strict;  // where every slot meets
    const int slot = SlotAt(s, p);
    if (slot < 0 || s.slotGroup[static_cast<std::size_t>(slot)] != group) return true;
    if (!strict) return false;
    if (p.y > PILE_HEIGHT) return true;
    const float margin = std::asin(std::min(1.0f, COIN_RADIUS / r)) * platform::kRad2Deg;
    return AngleGap(Yaw(d), s.slots[static_cast<std::size_t>(slot)].yaw) > s.slots[static_cast<std::size_t>(slot)].sweep / 2 - margin;
}

// Marks the kinds short of 100% whose coins all lie in the bowl and look home.
void LookCloser(Seen& s) {
    std::vector<int> astray(s.buttons.size(), 0);
    for (std::size_t i = 0; i < s.coins.size(); ++i)
        if (s.coinGroup[i] >= 0 && (s.coins[i].position.y > LYING_HEIGHT || Misplaced(s, i)))
            ++astray[static_cast<std::size_t>(s.coinGroup[i])];
    for (std::size_t g = 0; g < s.buttons.size(); ++g) s.strict[g] = s.share[g] >= 0 && s.share[g] < 100 && astray[g] == 0;
}

// Where the tube's middle goes for a point of the bowl: not onto the rim.
Vec3 KeptOffRim(const Seen& s, const Vec3& target) {
    const Vec3 out{target.x - s.bowlCentre.x, 0, target.z - s.bowlCentre.z};
    const float reach = s.floorRadius - RIM_KEEP_OFF;
    const float r = glm::length(out);
    return r > reach ? s.bowlCentre + out * (reach / r) + Vec3(0, target.y, 0) : target;
}

// Where to let go over a slot: the barest spot well inside it, so the catch lies flat and low
// instead of piling up where the last one fell.
Vec3 DropPoint(const Seen& s, const CoinSortPlayer::SlotView& home) {
    Vec3 best = s.bowlCentre;
    int fewest = -1;
    for (float radius : {DROP_RADIUS, 0.35f, 0.75f})
        for (float turn : {0.0f, -0.3f, 0.3f}) {
            const float r = radius * s.floorRadius;
            const float off = turn * home.sweep;
            if (r * std::sin((home.sweep / 2 - std::fabs(off)) * platform::kDeg2Rad) < DROP_CLEARANCE) continue;
            const float yaw = (home.yaw + off) * platform::kDeg2Rad;
            const Vec3 at = s.bowlCentre + Vec3(std::sin(yaw), 0, std::cos(yaw)) * r;
            int near = 0;
            for (const auto& coin : s.coins)
                if (coin.position.y < LYING_HEIGHT && std::hypot(coin.position.x - at.x, coin.position.z - at.z) < DROP_CLEARANCE) ++near;
            if (fewest < 0 || near < fewest) {
                best = at;
                fewest = near;
            }
        }
    return best;
}

int HeldCount(const Seen& s, int group) {
    int n = 0;
    for (std::size_t i = 0; i < s.coins.size(); ++i) {
        const Vec3& p = s.coins[i].position;
        if (s.coinGroup[i] == group && p.y > LYING_HEIGHT && std::hypot(p.x - s.tube.x, p.z - s.tube.z) < s.tubeRadius) ++n;
    }
    return n;
}

bool Ignored(const std::vector<Vec3>& ignored, const Vec3& p) {
    for (const Vec3& q : ignored)
        if (std::hypot(p.x - q.x, p.z - q.z) < IGNORE_RADIUS) return true;
    return false;
}

std::optional<Vec3> NearestMisplaced(const Seen& s, int group, const Vec3& from, const std::vector<Vec3>& ignored) {
    std::optional<Vec3> best;
    float bestDistance = 0;
    for (std::size_t i = 0; i < s.coins.size(); ++i) {
        if (s.coinGroup[i] != group || !Misplaced(s, i)) continue;
        const Vec3& p = s.coins[i].position;
        if (Ignored(ignored, p)) continue;
        const float d = std::hypot(p.x - from.x, p.z - from.z);
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

int SlotOfGroup(const Seen& s, int group) {
    for (std::size_t i = 0; i < s.slots.size(); ++i)
        if (s.slotGroup[i] == group) return static_cast<int>(i);
    return -1;
}


}  // namespace

std::unique_ptr<core::TaskPlayer> MakeCoinSortPlayer() { return std::make_unique<CoinSortPlayer>(); }

void CoinSortPlayer::Go(Phase phase) {
    _phase = phase;
    _frames = 0;
}

std::vector<CoinSortPlayer::SlotView> CoinSortPlayer::ReadSlots(const platform::World& world) {
    std::vector<SlotView> slots;
    for (const platform::GameObject* g : world.FindAll(SLOT_FLOOR, false)) {
        const platform::Visual* v = Drawn(g);
        if (!v) continue;
        slots.push_back({v->ResolvedColor(), Yaw(g->transform().forward()), v->sweepDegrees(), g->transform().position()});
    }
    return slots;
}

std::vector<CoinSortPlayer::CoinView> CoinSortPlayer::ReadCoins(const platform::World& world) {
    std::vector<CoinView> coins;
    for (const platform::GameObject* g : world.FindAll(COIN_FACE, false))
        if (const platform::Visual* v = Drawn(g)) coins.push_back({v->ResolvedColor(), g->transform().position()});
    return coins;
}

std::vector<CoinSortPlayer::ButtonView> CoinSortPlayer::ReadButtons(const platform::World& world) {
    std::vector<ButtonView> buttons;
    const platform::GameObject* row = world.Find(KIND_BUTTONS);
    if (!row) return buttons;
    for (const platform::Transform* button : row->transform().children()) {
        const platform::GameObject& b = button->gameObject();
        if (!b.activeInHierarchy()) continue;
        ButtonView view;
        bool haveCoin = false;
        for (const platform::Transform* part : button->children()) {
            const platform::GameObject& p = part->gameObject();
            if (StartsWith(p.name(), BUTTON_COIN_PREFIX))
                if (const auto* image = p.GetComponent<platform::Image>(); image && p.activeInHierarchy()) {
                    view.color = image->color();
                    haveCoin = true;
                }
            if (StartsWith(p.name(), HIGHLIGHT_PREFIX)) view.highlighted = p.activeInHierarchy();
        }
        const auto* rt = b.GetComponent<platform::RectTransform>();
        if (!haveCoin || !rt) continue;
        view.screen = rt->ScreenCenter();
        buttons.push_back(view);
    }
    return buttons;
}

std::vector<int> CoinSortPlayer::ReadPercentages(const platform::World& world) {
    std::vector<int> out;
    for (const platform::Visual* v : world.FindObjectsOfType<platform::Visual>())
        if (v->shape() == platform::VisualShape::Text3D && v->IsDrawn())
            if (std::optional<int> p = ParsePercent(v->label())) out.push_back(*p);
    return out;
}

void CoinSortPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    ++_frames;
    ++_ignoredFor;
    // Every slot reads 100%: hands off while the confetti plays.
    const std::vector<int> shares = ReadPercentages(world);
    if (!shares.empty() && std::all_of(shares.begin(), shares.end(), [](int p) { return p == 100; })) {
        if (_phase == Phase::Sweeping || _phase == Phase::Carrying || _phase == Phase::Grabbing) touches.Up(FINGER, _finger);
        if (_phase != Phase::Looking) Go(Phase::Looking);
        return;
    }
    Seen s = Look(world);
    LookCloser(s);
    if (!s.haveBowl || !s.haveTube || !s.haveHoldArea || s.buttons.empty() || s.slots.empty()) return;
    // Moves the finger so the tube heads for a point of the bowl; true once it is there. The
    // tube keeps off the rim, where what it pushes goes over the edge; its mouth still reaches.
    auto Steer = [&](Vec3 target) {
        target = KeptOffRim(s, target);
        const Vec3 floorTube{s.tube.x, 0, s.tube.z};
        const Vec3 floorTarget{target.x, 0, target.z};
        if (std::hypot(target.x - s.tube.x, target.z - s.tube.z) < ARRIVED) return true;
        const std::optional<Vec2> from = OnScreen(floorTube), to = OnScreen(floorTarget);
        if (!from || !to) return false;
        Vec2 step = (*to - *from) * FINGER_GAIN;
        const float length = glm::length(step);
        if (length > MAX_FINGER_STEP) step *= MAX_FINGER_STEP / length;
        if (length < 1.0f && length > 0) step /= length;  // at least a pixel, so it gets there
        _finger = glm::clamp(_finger + step, Vec2(2, 2),
                             Vec2(static_cast<float>(platform::Screen::width()) - 2, static_cast<float>(platform::Screen::height()) - 2));
        touches.Move(FINGER, _finger);
        return false;
    };

    switch (_phase) {
        case Phase::Looking: {
            if (_frames < IDLE_FRAMES / 3) return;
            // The kind most astray (the one being gathered when it is as bad as any).
            if (_ignoredFor > IGNORE_FRAMES) _ignored.clear();
            std::vector<int> astray(s.buttons.size(), 0);
            for (std::size_t i = 0; i < s.coins.size(); ++i)
                if (s.coinGroup[i] >= 0 && Misplaced(s, i) && !Ignored(_ignored, s.coins[i].position))
                    ++astray[static_cast<std::size_t>(s.coinGroup[i])];
            int group = -1;
            for (std::size_t g = 0; g < astray.size(); ++g)
                if (astray[g] > 0 && (group < 0 || astray[g] > astray[static_cast<std::size_t>(group)])) group = static_cast<int>(g);
            if (group >= 0 && _group >= 0 && _group < static_cast<int>(astray.size()) &&
                astray[static_cast<std::size_t>(_group)] == astray[static_cast<std::size_t>(group)])
                group = _group;
            if (group < 0 || SlotOfGroup(s, group) < 0) {
                // All home, still falling, or only coins passed over left: look at those again.
                if (_frames > IDLE_FRAMES * 4) {
                    _ignored.clear();
                    _frames = 0;
                }
                return;
            }
            if (group != _group) _ignored.clear();
            _group = group;
            const ButtonView& button = s.buttons[static_cast<std::size_t>(group)];
            if (!button.highlighted) {
                touches.Down(FINGER, button.screen);
                Go(Phase::Selecting);
                return;
            }
            // Hold the bowl where the tube is (or as near as the hold area allows).
            const std::optional<Vec2> tube = OnScreen({s.tube.x, 0, s.tube.z});
            Vec2 at = tube ? *tube : s.holdArea.center();
            at = glm::clamp(at, s.holdArea.min() + Vec2(60, 60), s.holdArea.max() - Vec2(60, 60));
            if (at.x > SAFE_RIGHT) at.x = SAFE_RIGHT;
            _finger = at;
            touches.Down(FINGER, _finger);
            _emptySweeps = 0;
            Go(Phase::Grabbing);
            return;
        }
        case Phase::Selecting:
            if (_frames == 1) touches.Up(FINGER, s.buttons[static_cast<std::size_t>(std::max(_group, 0))].screen);
            if (_frames >= SELECT_FRAMES) Go(Phase::Looking);
            return;
        case Phase::Grabbing:
            // A frame for the suction to come on.
            Go(Phase::Sweeping);
            return;
        case Phase::Sweeping: {
            const int held = HeldCount(s, _group);
            if (held > _emptySweeps) {
                _emptySweeps = held;  // the most seen held: a catch resets the patience
                _frames = 1;
            }
            const std::optional<Vec3> target = NearestMisplaced(s, _group, s.tube, _ignored);
            const bool done = !target || held >= ENOUGH_HELD || _frames > FRUITLESS_FRAMES;
            if (done || _frames > MAX_SWEEP_FRAMES) {
                Go(Phase::Carrying);
                return;
            }
            // Over the coin (or as near as the tube goes) and it stays: pass it over from now on.
            const Vec3 aim = KeptOffRim(s, *target);
            if (std::hypot(aim.x - s.tube.x, aim.z - s.tube.z) < s.tubeRadius * 0.5f) {
                if (++_hover > HOVER_FRAMES) {
                    if (_ignored.empty()) _ignoredFor = 0;
                    _ignored.push_back(*target);
                    _hover = 0;
                }
            } else {
                _hover = 0;
            }
            Steer(*target);
            return;
        }
        case Phase::Carrying: {
            const int slot = SlotOfGroup(s, _group);
            if (slot < 0) {
                touches.Up(FINGER, _finger);
                Go(Phase::Settling);
                return;
            }
            if (_frames == 1) _drop = DropPoint(s, s.slots[static_cast<std::size_t>(slot)]);
            if (Steer(_drop) || _frames > 60 * 8) {
                touches.Up(FINGER, _finger);
                ++_drops;
                Go(Phase::Settling);
            }
            return;
        }
        case Phase::Settling:
            if (_frames >= SETTLE_FRAMES) Go(Phase::Looking);
            return;
    }
}

}  // namespace puzzle
