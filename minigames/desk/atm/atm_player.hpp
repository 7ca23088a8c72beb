#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "minigames/desk/keypad/key_pad_type.hpp"
#include "platform/math/math.hpp"

namespace desk {

// Plays the ATM task as a person would: swipes the card up into the slot, reads the PIN off
// the machine's screen and types it on the keypad, then does what the customer came for -
// types the amount the screen asks for; or signs the check on the pad, swipes it in and types
// the amount printed on it; or holds a finger down until the screen's balance is no longer
// short and lifts it. A failure page's retry is pressed.
class ATMPlayer final : public core::TaskPlayer {
public:
    // Where a finger rests that means "anywhere": low on the screen, clear of the keypad.
    static constexpr float ANYWHERE_X = 540;
    static constexpr float ANYWHERE_Y = 260;
    static constexpr int SWIPE_MOVES = 8;
    static constexpr float SWIPE_LENGTH = 420;
    static constexpr int STROKE_POINTS = 36;
    // Frames to let an action show its effect before looking again.
    static constexpr int SETTLE_FRAMES = 20;
    static constexpr int ENTER_PATIENCE_FRAMES = 90;
    static constexpr int INSERT_PATIENCE_FRAMES = 180;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int swipes() const { return _swipes; }
    int keysTapped() const { return _keysTapped; }
    int signatures() const { return _signatures; }
    int holds() const { return _holds; }
    int retries() const { return _retries; }

    // "PIN = 4821" -> 4821, "I NEED = $123" -> 123; none for anything else.
    static std::optional<int> NumberAfter(const std::string& text, const std::string& prefix);
    // A key as seen: its legend and where it is on screen.
    struct KeyView {
        std::string legend;
        platform::Vec2 screen{0, 0};
    };
    static std::vector<KeyView> ReadKeys(const platform::World& world);

private:
    enum class Phase { Looking, Typing, Swiping, Signing, Holding, Settling };

    void Look(platform::World& world, platform::ScriptedTouchSource& touches);
    void Type(platform::World& world, platform::ScriptedTouchSource& touches);
    void BeginTyping(int number);
    void BeginSwipe(platform::ScriptedTouchSource& touches, int settleFrames);
    void Settle(int frames);

    Phase _phase = Phase::Looking;
    // Keys still to tap, Enter last.
    std::deque<KeyPadType> _keys;
    bool _fingerDown = false;
    int _waited = 0;
    int _move = 0;
    int _settleAfterSwipe = 0;
    std::vector<platform::Vec2> _stroke;
    platform::Vec2 _pressedAt{0, 0};
    std::optional<platform::Vec2> _cardSeenAt;
    std::optional<int> _checkAmount;
    int _swipes = 0;
    int _keysTapped = 0;
    int _signatures = 0;
    int _holds = 0;
    int _retries = 0;
};

std::unique_ptr<core::TaskPlayer> MakeATMPlayer();

}  // namespace desk
