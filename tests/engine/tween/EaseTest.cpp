/*
 * Checks the easing functions and the keyed curve against known numbers. One table pairs an ease
 * with its value at 0.5. The first test evaluates its rows at both ends and in the middle, and the
 * second sends the same rows' names through EaseName and EaseFromName, so a row added to the table
 * is covered by both. The curve test does not use the table and builds its own curves.
 */
#include "engine/tween/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

// Values at 0.5 worked out by hand from the classic formulas (Back overshoot 1.70158, Elastic amplitude 1 and
// period 0.3, or 0.45 in and out).
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1.f - std::cos(engine::Mathf::PI / 4)},
    {Ease::OutSine, std::sin(engine::Mathf::PI / 4)},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},
    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},
    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1.f - std::sqrt(0.75f)},
    {Ease::OutCirc, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.5f},
    {Ease::InElastic, -0.015625f},
    {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},
    {Ease::InBack, -0.0876975f},
    {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},
    {Ease::InBounce, 0.234375f},
    {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

} // namespace

TEST(Ease, EveryEaseAtZeroHalfAndOne) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 1.f), 1.f, 1e-5f);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const EaseCase& c : kCases) {
        // Unset is not in the table, so the comparison below passes only if the lookup really
        // wrote to its out argument.
        Ease back = Ease::Unset;
        ASSERT_TRUE(engine::EaseFromName(engine::EaseName(c.ease), back));
        EXPECT_EQ(back, c.ease);
    }
    // The misspelt name must leave the out argument as it was, so a caller can preset a default
    // and ignore a failed lookup.
    Ease e = Ease::OutQuad;
    EXPECT_FALSE(engine::EaseFromName("OutQuadd", e));
    EXPECT_EQ(e, Ease::OutQuad);
}

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
    // Runs from (0, 0) to (2, 4), so the middle gives 2. Outside the keys the end values are held,
    // hence the exact comparisons.
    engine::AnimationCurve line = engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(1.f), 2.f, 1e-5f);
    EXPECT_EQ(line.Evaluate(-1.f), 0.f);
    EXPECT_EQ(line.Evaluate(3.f), 4.f);

    engine::AnimationCurve smooth = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f); // 3u^2 - 2u^3

    // The infinite tangents between the two keys turn the segment into a step: 1 is held until the
    // key at time 1, with no blending towards 5.
    engine::AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.f);
}
