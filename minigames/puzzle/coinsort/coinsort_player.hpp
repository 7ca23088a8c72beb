#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace puzzle {

// Plays Coin sort as a person would, from what the screen shows: the coins' colours and where
// they lie, the slots' colours and sectors, the kind buttons, the tube and the percentages.
// It picks a kind whose coins lie outside their slot, selects it, holds the bowl to switch the
// tube on, drags the tube over those coins, drags it over their slot and lets go.
class CoinSortPlayer final : public core::TaskPlayer {
public:
    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int dropsMade() const { return _drops; }

    // A slot as seen: its colour, the middle of its sector (yaw, degrees) and its width.
    struct SlotView {
        platform::Color color;
        float yaw = 0;
        float sweep = 0;
        platform::Vec3 centre{0, 0, 0};  // the bowl's centre
    };
    struct CoinView {
        platform::Color color;
        platform::Vec3 position{0, 0, 0};
    };
    struct ButtonView {
        platform::Color color;
        platform::Vec2 screen{0, 0};
        bool highlighted = false;
    };
    static std::vector<SlotView> ReadSlots(const platform::World& world);
    static std::vector<CoinView> ReadCoins(const platform::World& world);
    static std::vector<ButtonView> ReadButtons(const platform::World& world);
    // The percentages on the bowl; none for a text that is not a percentage.
    static std::vector<int> ReadPercentages(const platform::World& world);

private:
    enum class Phase { Looking, Selecting, Grabbing, Sweeping, Carrying, Settling };
    void Go(Phase phase);

    Phase _phase = Phase::Looking;
    int _group = -1;       // the button whose coins are being gathered
    int _frames = 0;       // in the current phase
    int _drops = 0;
    int _emptySweeps = 0;  // the most coins seen held in this sweep
    int _hover = 0;        // frames over the current target
    std::vector<platform::Vec3> _ignored;  // where coins lay that the tube did not take
    int _ignoredFor = 0;
    platform::Vec2 _finger{0, 0};
    platform::Vec3 _drop{0, 0, 0};  // where the catch is let go
};

std::unique_ptr<core::TaskPlayer> MakeCoinSortPlayer();

}  // namespace puzzle
