/*
 * Checks that the shared generator repeats for a seed and keeps to its ranges. Its state is
 * global, so each test seeds it before drawing.
 */
#include "platform/app/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::Random;

std::vector<float> Draws(int seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        // Mixing the three kinds of draw makes the comparison cover them all, and their order.
        draws.push_back(Random::Value());
        draws.push_back(Random::Range(0.85f, 1.15f));
        draws.push_back(static_cast<float>(Random::Range(0, 8)));
    }
    return draws;
}

TEST(Random, ASeedRepeatsItsSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, DrawsStayInTheirRanges) {
    Random::InitState(7);
    std::set<int> steps;
    for (int i = 0; i < 2000; ++i) {
        const int step = Random::Range(0, 8);
        ASSERT_GE(step, 0);
        ASSERT_LT(step, 8);
        steps.insert(step);
        const float pitch = Random::Range(0.85f, 1.15f);
        ASSERT_GE(pitch, 0.85f);
        ASSERT_LE(pitch, 1.15f);
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    // Integer ranges leave out the upper bound, so eight values, 0 to 7, can occur.
    EXPECT_EQ(steps.size(), 8u) << "every step sound gets its turn";

    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-2147483647 - 1, -2147483647), -2147483647 - 1);
    for (int i = 0; i < 100; ++i) {
        // This span is 4294967295, too wide for an int, so a plain subtraction would overflow.
        const int wide = Random::Range(-2147483647 - 1, 2147483647);
        ASSERT_LT(wide, 2147483647);
    }
}

}  // namespace
