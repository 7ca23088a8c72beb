/*
 * Builds the animation state machines that the crowd, the player and the meter's glow run on. Each
 * function makes its controller on the first call, keeps it in a local static and hands out the
 * same const pointer from then on, so users share the data and cannot alter it. The crowd's states
 * loop until a trigger picks another, while the player's two gun animations run once, raise an
 * event at their end and pass on to a looping rest state.
 */
#include "minigames/puzzle/letitrain/let_it_rain_animator_controllers.hpp"

#include <string>
#include <vector>

#include "minigames/puzzle/letitrain/audience_action.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_player_controller.hpp"

namespace puzzle {

using platform::AnimatorController;
using platform::AnimatorCurveKey;
using platform::AnimatorState;

std::shared_ptr<const AnimatorController> LetItRainAnimatorControllers::Audience() {
    static const auto controller = [] {
        // Keys are pairs of time and value. In the looping states here each curve ends on the
        // value it began with, or a full turn of 360 degrees away, so the loop restarts without a
        // jump; keep that when changing a key or a duration.
        auto c = std::make_shared<AnimatorController>("LetItRainAudience");
        // Every state drives the same four properties, so none keeps a pose from the one before.
        auto pose = [](AnimatorState& s, std::vector<AnimatorCurveKey> hop, std::vector<AnimatorCurveKey> turn,
                       std::vector<AnimatorCurveKey> sway, std::vector<AnimatorCurveKey> squash) -> AnimatorState& {
            return s.AddCurve("localPosition.y", std::move(hop))
                .AddCurve("localEulerAngles.y", std::move(turn))
                .AddCurve("localEulerAngles.z", std::move(sway))
                .AddCurve("localScale.y", std::move(squash));
        };
        // Rest values differ by property: 0 for offsets and angles, but 1 for the scale, since a 0
        // there would flatten the figure.
        const std::vector<AnimatorCurveKey> still{{0, 0}};
        const std::vector<AnimatorCurveKey> upright{{0, 1}};
        pose(c->AddState("Idle", 2.0, true), still, still, {{0, 0}, {1.0, 2}, {2.0, 0}}, upright);
        // Jumping for joy.
        pose(c->AddState("Cheer", 0.6, true), {{0, 0}, {0.3, 1.2f}, {0.6, 0}}, still, still,
             {{0, 1}, {0.05, 0.9f}, {0.3, 1.05f}, {0.55, 0.9f}, {0.6, 1}});
        // A twirl.
        pose(c->AddState("Cheer2", 1.0, true), {{0, 0}, {0.5, 0.5f}, {1.0, 0}}, {{0, 0}, {1.0, 360}}, still, upright);
        // Waving from side to side.
        pose(c->AddState("Cheer3", 0.8, true), {{0, 0}, {0.2, 0.4f}, {0.4, 0}, {0.6, 0.4f}, {0.8, 0}}, still,
             {{0, 0}, {0.2, 12}, {0.6, -12}, {0.8, 0}}, upright);
        // Bending down for the notes on the ground.
        pose(c->AddState("PickUp", 1.2, true), still, still, still, {{0, 1}, {0.4, 0.7f}, {0.8, 0.7f}, {1.2, 1}});
        pose(c->AddState("Running", 0.4, true), {{0, 0}, {0.2, 0.5f}, {0.4, 0}}, still, {{0, 0}, {0.1, 4}, {0.3, -4}, {0.4, 0}},
             upright);
        // Self transitions too, so that a trigger never lingers to fire later in another state.
        for (std::string_view trigger : AUDIENCE_TRIGGERS) {
            // One name serves as both the trigger and its target state, so a new entry in
            // AUDIENCE_TRIGGERS also needs a state of exactly that name above.
            const std::string name(trigger);
            c->AddAnyStateTransition(name).OnTrigger(name).AllowSelf();
        }
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> LetItRainAnimatorControllers::Player() {
    static const auto controller = [] {
        using Player = LetItRainPlayerController;
        auto c = std::make_shared<AnimatorController>("LetItRainPlayer");
        c->AddState("Idle", 1.0, true);
        // The hand dips for the gun and comes back up with it; the notes go as the gun comes.
        c->AddState("GrabGun", GRAB_GUN_DURATION)
            .AddCurve(Player::BULK_SCALE_CURVE, {{0, 1}, {0.2, 0}})
            .AddCurve(Player::GUN_SCALE_CURVE, {{0, 0}, {0.2, 0}, {0.4, 1}})
            .AddCurve("localEulerAngles.x", {{0, 0}, {0.2, 8}, {0.45, 0}})
            .AddEvent(GRAB_GUN_DURATION, Player::GRAB_GUN_COMPLETED)
            .SetNext("HoldGun");
        c->AddState("HoldGun", 1.0, true);
        // The mirror of GrabGun: the gun shrinks to 0 by 0.2, and only then do the notes grow,
        // reaching full size at 0.4. The last key lies at 0.45, before the event at 0.5, so both
        // scales are final when the player's hook switches the animator off.
        c->AddState("ThrowGun", THROW_GUN_DURATION)
            .AddCurve(Player::GUN_SCALE_CURVE, {{0, 1}, {0.2, 0}})
            .AddCurve(Player::BULK_SCALE_CURVE, {{0, 0}, {0.2, 0}, {0.4, 1}})
            .AddCurve("localEulerAngles.x", {{0, 0}, {0.2, 8}, {0.45, 0}})
            .AddEvent(THROW_GUN_DURATION, Player::THROW_GUN_COMPLETED)
            .SetNext("Idle");
        c->AddAnyStateTransition("GrabGun").OnTrigger(Player::TRIGGER_GRAB_GUN);
        c->AddAnyStateTransition("ThrowGun").OnTrigger(Player::TRIGGER_THROW_GUN);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> LetItRainAnimatorControllers::Sunburst() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("LetItRainSunburst");
        // Swells by 12 percent at the middle of the loop and is back at 1 by 0.8, where the next
        // round begins.
        c->AddState("Glow", 0.8, true).AddCurve("localScale", {{0, 1}, {0.4, 1.12f}, {0.8, 1}});
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

}  // namespace puzzle
