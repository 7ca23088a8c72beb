/*
 * Checks the easing curves by their values: both ends and out-of-range input for each listed
 * curve, range and direction for those that do not overshoot, and single points against the
 * standard formulas. The helper functions sort the curves by shape, so that a test can leave out
 * those its rule does not fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/ease.hpp"

using namespace platform;

namespace {

// Kept by hand: a curve is covered by the loops only if it is listed here, and one that overshoots
// or is in-out must be named in the helpers below too.
constexpr Ease ALL_EASES[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,  Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic, Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// These leave the range from 0 to 1 on purpose between their ends; InBack, for example, is about
// -0.088 halfway.
bool Overshoots(Ease e) {
    return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack || e == Ease::InElastic ||
           e == Ease::OutElastic || e == Ease::InOutElastic;
}

// An in-out curve joins two mirrored halves, which meet at 0.5 when t is 0.5.
bool IsInOut(Ease e) {
    return e == Ease::InOutSine || e == Ease::InOutQuad || e == Ease::InOutCubic || e == Ease::InOutQuart ||
           e == Ease::InOutQuint || e == Ease::InOutExpo || e == Ease::InOutCirc || e == Ease::InOutBack ||
           e == Ease::InOutElastic || e == Ease::InOutBounce;
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (Ease e : ALL_EASES) {
        SCOPED_TRACE(EaseName(e));
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(e, 2.0f), 1.0f);
        // NaN fails every ordered comparison, so a clamp made of comparisons may let it through;
        // it has to give 0.
        EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
        // Close to the ends the curve is close to the ends too (circular curves are the steepest).
        EXPECT_NEAR(Evaluate(e, 0.9999f), 1.0f, 0.02f);
        // OutCirc is already about 0.0141 here, the square root of 1 - 0.9999 squared, which a
        // tolerance of 0.01 would reject.
        EXPECT_NEAR(Evaluate(e, 0.0001f), 0.0f, 0.02f);
        if (IsInOut(e)) {
            EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f);
        }
    }
}

TEST(EaseTest, CurvesWithoutOvershootStayInsideTheUnitRangeAndOnlyRise) {
    for (Ease e : ALL_EASES) {
        if (Overshoots(e)) continue;
        SCOPED_TRACE(EaseName(e));
        // A bounce falls back between landings, so it is held to the range but not to rising.
        const bool bounces = e == Ease::InBounce || e == Ease::OutBounce || e == Ease::InOutBounce;
        float previous = 0;
        // Starts at 1 because previous already holds the value at t = 0; the slack in the checks
        // is for rounding.
        for (int i = 1; i <= 200; ++i) {
            const float v = Evaluate(e, i / 200.0f);
            EXPECT_GE(v, -1e-6f);
            EXPECT_LE(v, 1.0f + 1e-6f);
            if (!bounces) {
                EXPECT_GE(v, previous - 1e-6f);
            }
            previous = v;
        }
    }
}

TEST(EaseTest, MidpointValuesMatchTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out curves mirror the in curves: OutBack at 0.5 is 1 + 0.0876975, and OutBounce is 1 -
    // 0.234375. InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and InExpo at 0.5 is 2 to the power of
    // -5, or 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the first landing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

}  // namespace
