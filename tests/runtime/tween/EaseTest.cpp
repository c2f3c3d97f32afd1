/*
 * Checks the easing functions by the properties their shapes must have, with few exact values. A
 * table runs each listed curve through the same end and middle checks. Separate tests then compare
 * in with out forms, test the symmetry of in-and-out forms, and look at which curves leave the
 * range 0 to 1.
 */
#include "runtime/tween/Ease.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using runtime::tween::Ease;
using runtime::tween::Easing;

namespace {

struct Curve {
    const char* name;
    Easing ease;
};

// A curve added here gets the end and middle checks without further code.
const std::vector<Curve> curves = {
    {"linear", Ease::linear},
    {"quadIn", Ease::quadIn},
    {"quadOut", Ease::quadOut},
    {"quadInOut", Ease::quadInOut},
    {"cubicIn", Ease::cubicIn},
    {"cubicOut", Ease::cubicOut},
    {"cubicInOut", Ease::cubicInOut},
    {"quartIn", Ease::quartIn},
    {"quartOut", Ease::quartOut},
    {"quartInOut", Ease::quartInOut},
    {"sineIn", Ease::sineIn},
    {"sineOut", Ease::sineOut},
    {"sineInOut", Ease::sineInOut},
    {"backIn", Ease::backIn},
    {"backOut", Ease::backOut},
    {"backInOut", Ease::backInOut},
    {"elasticIn", Ease::elasticIn},
    {"elasticOut", Ease::elasticOut},
    {"elasticInOut", Ease::elasticInOut},
    {"bounceIn", Ease::bounceIn},
    {"bounceOut", Ease::bounceOut},
    {"bounceInOut", Ease::bounceInOut},
};

} // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousAtItsMiddle)
{
    for (const Curve& curve : curves) {
        SCOPED_TRACE(curve.name);
        EXPECT_NEAR(curve.ease(0), 0, 1e-12);
        EXPECT_NEAR(curve.ease(1), 1, 1e-12);
        // The in-and-out forms are stitched at one half: no jump there.
        EXPECT_NEAR(curve.ease(0.5 - 1e-9), curve.ease(0.5 + 1e-9), 1e-6);
    }
}

TEST(Ease, InCurvesLagOutCurvesLeadAndInOutCurvesAreSymmetric)
{
    const std::vector<std::pair<Easing, Easing>> pairs = {{Ease::quadIn, Ease::quadOut},
        {Ease::cubicIn, Ease::cubicOut}, {Ease::quartIn, Ease::quartOut}, {Ease::sineIn, Ease::sineOut}};
    for (const auto& [in, out] : pairs) {
        // The ends are left out because there a curve equals t and the strict comparisons would
        // fail.
        for (double t : {0.1, 0.3, 0.7, 0.9}) {
            EXPECT_LT(in(t), t);
            EXPECT_GT(out(t), t);
            // An out curve is its in curve turned half round: for quadratics at 0.3, 0.09 + 0.91 =
            // 1.
            EXPECT_NEAR(in(t) + out(1 - t), 1, 1e-12);
        }
    }
    for (Easing inOut : {Ease::quadInOut, Ease::cubicInOut, Ease::sineInOut, Ease::backInOut, Ease::bounceInOut}) {
        EXPECT_NEAR(inOut(0.5), 0.5, 1e-12);
        EXPECT_NEAR(inOut(0.2) + inOut(0.8), 1, 1e-12);
    }
    EXPECT_EQ(Ease::standard, Ease::quadOut);
    EXPECT_DOUBLE_EQ(Ease::quadOut(0.5), 0.75);
}

TEST(Ease, BackAndElasticOvershootBounceStaysInside)
{
    EXPECT_LT(Ease::backIn(0.2), 0);
    EXPECT_GT(Ease::backOut(0.8), 1);
    EXPECT_GT(Ease::elasticOut(0.1), 1);
    // Repeated adding gathers rounding error, so t may miss 1 exactly; the first test covers that
    // end.
    for (double t = 0; t <= 1; t += 0.01) {
        EXPECT_GE(Ease::bounceOut(t), 0);
        EXPECT_LE(Ease::bounceOut(t), 1 + 1e-12);
    }
}
