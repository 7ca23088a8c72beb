#pragma once
#include <memory>

#include "platform/animator/animator_controller.hpp"
#include "platform/math/math.hpp"

namespace counter {

// Animation data of the Bank counter game's cashier: where it stands at the desk, at the cash
// drawer and at the counting machine, how it walks between them, the stamp it presses onto
// the check, and the view that goes along with it. The cashier's root moves itself; the stamp
// and the view are curves the cashier's rig hands on (BankCashierRig).
class BankAnimatorControllers {
public:
    // A place to stand and the view that goes with it.
    struct Station {
        platform::Vec3 feet;      // the cashier's root, which always faces the counter
        float facing = 0;         // yaw of the cashier's body from there, degrees
        platform::Vec3 view;      // the main camera's position
        float viewPitch = 0;      // degrees down
        float viewYaw = 180;      // degrees
    };

    // Deciding at the desk: the customer across the counter, the cards in front.
    static constexpr Station DESK{{-1.0f, 0.0f, 48.0f}, 0, {-5.0f, 27.0f, 67.0f}, 38, 180};
    // Paying out: over the drawer and the counter top the bills are laid on. The root keeps
    // facing the counter on the way, so the bills it carries slide along the counter top from
    // the drawer to the customer.
    static constexpr Station DRAWER{{17.0f, 0.0f, 48.0f}, 20, {11.0f, 20.5f, 53.0f}, 52, 180};
    // Counting: over the machine on its low table.
    static constexpr Station MACHINE{{-13.4f, 0.0f, 49.5f}, -20, {-19.4f, 10.0f, 53.5f}, 28, 180};

    static constexpr double WALK_DURATION = 1.2;
    static constexpr double TURN_TIME = 0.2;
    // The stamp's way from where it rests to the check, in the cards' frame.
    static constexpr platform::Vec3 STAMP_REST{3.4f, -4.6f, -2.5f};
    static constexpr platform::Vec3 STAMP_ON_CHECK{1.4f, -1.65f, -0.35f};
    static constexpr double APPLY_STAMP_DURATION = 0.6;
    static constexpr double STAMP_IMPACT_TIME = 0.25;

    // Curves the rig hands on.
    static constexpr const char* BODY_YAW = "body.yaw";
    static constexpr const char* STAMP_X = "stamp.x";
    static constexpr const char* STAMP_Y = "stamp.y";
    static constexpr const char* STAMP_Z = "stamp.z";
    static constexpr const char* VIEW_X = "view.x";
    static constexpr const char* VIEW_Y = "view.y";
    static constexpr const char* VIEW_Z = "view.z";
    static constexpr const char* VIEW_PITCH = "view.pitch";
    static constexpr const char* VIEW_YAW = "view.yaw";

    // "ApplyStamp" presses the stamp at the desk (OnStampApplied at the impact); "Drawer" and
    // "CountingMachine" walk there (OnCashierReadyForTask on arrival); "BackToDesk" walks back
    // (OnReturnedToDesk on arrival).
    static std::shared_ptr<const platform::AnimatorController> Cashier();
};

}  // namespace counter
