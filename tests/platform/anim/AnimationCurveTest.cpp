/*
 * Samples AnimationCurve at chosen times for both interpolations. Linear curves are compared with
 * exact values, smooth ones by shape: they must pass through their keys, stay within peaks and
 * keep their slope where a loop starts over. The looping tests pass the period as a third
 * argument.
 */
#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

using engine::AnimationCurve;
using Interpolation = AnimationCurve::Interpolation;

TEST(AnimationCurve, LinearJoinsKeysAndHoldsOutsideThem) {
    // At time 2, halfway from 10 to -10, the value is 0; times -1 and 9 hold the first and last
    // key.
    const AnimationCurve curve({{0, 0}, {1, 10}, {3, -10}}, Interpolation::Linear);
    struct Case { float time, value; };
    for (auto c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 5}, Case{1, 10}, Case{2, 0}, Case{3, -10}, Case{9, -10}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
}

TEST(AnimationCurve, SmoothPassesThroughKeysWithoutOvershootingPeaks) {
    const AnimationCurve curve({{0, 0}, {1, 40}, {2, 60}, {3, 0}}, Interpolation::Smooth);
    for (float t : {0.0f, 1.0f, 2.0f, 3.0f}) EXPECT_NEAR(curve.Evaluate(t), (t == 1 ? 40 : t == 2 ? 60 : 0), 1e-4) << t;
    float previous = curve.Evaluate(0);
    for (float t = 0.01f; t <= 2.0f; t += 0.01f) {
        const float v = curve.Evaluate(t);
        EXPECT_GE(v, previous - 1e-4f) << "rising keys rise all the way, at " << t;
        EXPECT_LE(v, 60.0001f) << t;
        previous = v;
    }
    // Not a straight line: the slope at the middle key follows its neighbours.
    EXPECT_NE(curve.Evaluate(0.5f), 20.0f);
}

TEST(AnimationCurve, LoopingCurveKeepsItsSlopeAcrossTheSeam) {
    // One period of a wave keyed at quarter turns, with the seam at a rising zero.
    const AnimationCurve curve({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}}, Interpolation::Smooth, 1.0f);
    const float justAfterStart = curve.Evaluate(0.01f) - curve.Evaluate(0);
    const float justBeforeEnd = curve.Evaluate(1) - curve.Evaluate(0.99f);
    EXPECT_GT(justAfterStart, 0.02f);
    EXPECT_NEAR(justAfterStart, justBeforeEnd, 0.003f);
}

TEST(AnimationCurve, ACurveThatTurnsAFullCirclePerLoopRunsOnSmoothlyAtTheSeam) {
    // The ends differ by a full circle, so the key before the seam counts as -90 + 360 = 270. The
    // slope at the seam is then (90 - 270) / 0.5 = -360 per second, or -3.6 in 0.01 s.
    const AnimationCurve curve({{0, 180}, {0.25f, 90}, {0.5f, 0}, {0.75f, -90}, {1, -180}}, Interpolation::Smooth, 1.0f);
    const float afterSeam = curve.Evaluate(0.01f) - curve.Evaluate(0);
    const float beforeSeam = curve.Evaluate(1) - curve.Evaluate(0.99f);
    EXPECT_NEAR(afterSeam, -3.6f, 0.05f);
    EXPECT_NEAR(beforeSeam, -3.6f, 0.05f);
}
