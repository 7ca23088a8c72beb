/*
 * Builds the pose set for the runner once, on the first call, and hands the same read-only
 * controller to later callers. Every change of pose waits for a trigger that the avatar controller
 * fires, not for a pose to run out. A run therefore goes from Idle to Run, through JumpOff, InAir
 * and Landing for a jump, and back to Run until Dead or Idle ends it.
 */
#include "minigames/puzzle/break/jumper_animator_controllers.hpp"

#include "minigames/puzzle/break/jumper_game_avatar_controller.hpp"

namespace puzzle {

using platform::AnimatorController;
using Avatar = JumperGameAvatarController;

std::shared_ptr<const AnimatorController> JumperAnimatorControllers::Avatar() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>("JumperAvatar");
        // Every pose sets all three channels, so none keeps a value from the one before.
        auto pose = [&](const char* name, double duration, bool loop, std::vector<platform::AnimatorCurveKey> scaleX,
                        std::vector<platform::AnimatorCurveKey> scaleY, std::vector<platform::AnimatorCurveKey> turn,
                        std::vector<platform::AnimatorCurveKey> bob) -> platform::AnimatorState& {
            return c->AddState(name, duration, loop)
                .AddCurve("localScale.x", std::move(scaleX))
                .AddCurve("localScale.y", std::move(scaleY))
                .AddCurve("localEulerAngles.z", std::move(turn))
                .AddCurve("localPosition.y", std::move(bob));
        };
        pose("Idle", 1.2, true, {{0, 1}}, {{0, 1}, {0.6, 1.03f}, {1.2, 1}}, {{0, 0}}, {{0, 0}});
        // A forward lean and a bounce at every stride.
        pose("Run", 0.36, true, {{0, 1}}, {{0, 1}, {0.09, 0.94f}, {0.18, 1}, {0.27, 0.94f}, {0.36, 1}},
             {{0, -8}, {0.18, -4}, {0.36, -8}}, {{0, 0}, {0.09, 10}, {0.18, 0}, {0.27, 10}, {0.36, 0}});
        pose("JumpOff", 0.12, false, {{0, 1.15f}, {0.12, 0.92f}}, {{0, 0.82f}, {0.12, 1.1f}}, {{0, -4}}, {{0, 0}});
        // The scale starts at 0.92 and 1.1, where JumpOff ends, and finishes at 1 and 1, where
        // Landing begins, so change these keys together.
        pose("InAir", 0.5, false, {{0, 0.92f}, {0.5, 1}}, {{0, 1.1f}, {0.5, 1}}, {{0, -4}, {0.5, 6}}, {{0, 0}});
        pose("Landing", 0.15, false, {{0, 1}, {0.15, 1.12f}}, {{0, 1}, {0.15, 0.86f}}, {{0, 0}}, {{0, 0}});
        pose("Dead", 0.4, false, {{0, 1}}, {{0, 1}}, {{0, 0}, {0.4, 200}}, {{0, 0}});
        c->SetDefaultState("Idle");

        c->AddAnyStateTransition("Run").OnTrigger(Avatar::TRIGGER_RUN);
        c->AddAnyStateTransition("Idle").OnTrigger(Avatar::TRIGGER_IDLE);
        c->AddAnyStateTransition("Dead").OnTrigger(Avatar::TRIGGER_DEAD);
        c->AddAnyStateTransition("JumpOff").OnTrigger(Avatar::TRIGGER_JUMP_OFF).AllowSelf();
        c->AddTransition("JumpOff", "InAir").OnTrigger(Avatar::TRIGGER_IN_AIR);
        // JumpOff is a source too, so the landing pose can still start if InAir was never entered.
        for (const char* from : {"JumpOff", "InAir"}) c->AddTransition(from, "Landing").OnTrigger(Avatar::TRIGGER_LANDING);
        // Back on the ground it runs on; standing still at the flag it stays standing.
        for (const char* from : {"JumpOff", "InAir", "Landing"})
            c->AddTransition(from, "Run").OnTrigger(Avatar::TRIGGER_GROUNDED);
        c->ValidateOnce();
        return c;
    }();
    return controller;
}

}  // namespace puzzle
