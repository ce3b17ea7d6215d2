/*
 * Checks the athlete's rules as plain static calls on numbers: turn counting, landing grades,
 * points, power-up scaling, stamina, flip choice and respawning. No scene, physics or player
 * object is built, so a failure here points at the arithmetic and not at simulation. Most tests
 * loop over a local table of cases and stream the input into the message, which tells the failing
 * row apart. The last test reads the pose table, one joint of one pose at a time.
 */
#include "player/PlayerBodyPoseData.h"
#include "player/PlayerRules.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using game::PlayerResults;
using game::PlayerRules;

// Half turns go to the even whole turn, so the sign of the deviation flips between cases: 180 is
// 0.5 turns, counts as 0 and leaves 180, while 540 is 1.5 turns, counts as 2 and leaves 540 - 720
// = -180.
TEST(PlayerRules, DeviationIsTheSignedDistanceToTheNearestWholeTurn) {
    struct Case { float angle, turn, deviation; };
    for (auto c : {Case{370, 1, 10}, Case{-350, -1, 10}, Case{350, 1, -10}, Case{0, 0, 0}, Case{720, 2, 0},
                   Case{180, 0, 180}, Case{540, 2, -180}, Case{-180, 0, -180}}) {
        EXPECT_EQ(PlayerRules::NearestTurn(c.angle), c.turn) << c.angle;
        EXPECT_NEAR(PlayerRules::Deviation(c.angle), c.deviation, 1e-3f) << c.angle;
    }
}

// The cases sit on both sides of each limit: below 15 is perfect, 15 up to and including 40 is
// good, above 40 and below 55 is slopy, and 55 itself is already a crash.
TEST(PlayerRules, LandingGradesFollowTheThresholds) {
    struct Case { float deviation; PlayerResults grade; };
    for (auto c : {Case{0, PlayerResults::LandingPerfect}, Case{14.99f, PlayerResults::LandingPerfect},
                   Case{15, PlayerResults::LandingGood}, Case{40, PlayerResults::LandingGood},
                   Case{40.01f, PlayerResults::LandingSlopy}, Case{54.99f, PlayerResults::LandingSlopy},
                   Case{55, PlayerResults::Dead}, Case{180, PlayerResults::Dead}})
        EXPECT_EQ(PlayerRules::LandingGrade(c.deviation), c.grade) << c.deviation;
}

// The turn is rounded to hundredths before it is multiplied by 10. 9 degrees is 2.5 hundredths and
// rounds down to 2, giving 20, while 12.6 degrees is 3.5 and rounds up to 4, giving 40. Negative
// and infinite angles pay 0.
TEST(PlayerRules, TrickPointsAreTenPerHundredthOfATurnRoundedToEven) {
    struct Case { float angle; int points; };
    for (auto c : {Case{360, 1000}, Case{9, 20}, Case{12.6f, 40}, Case{361.8f, 1000}, Case{-5, 0}, Case{350, 970},
                   Case{720, 2000}, Case{std::numeric_limits<float>::infinity(), 0}})
        EXPECT_EQ(PlayerRules::TrickPoints(c.angle), c.points) << c.angle;
}

TEST(PlayerRules, LiveScoreHalvesBeforeDoublingAndLandingDoublesFirst) {
    // The flags are positional: the first doubles the score and the other two each halve it.
    const PlayerRules::TrickFlags all{true, true, true};
    const PlayerRules::TrickFlags doubleAndSloMo{true, true, false};
    // 1001 live: 500, 250, 500. Landed: 2002, 1001, 500.
    EXPECT_EQ(PlayerRules::ScaleLive(1001, all), 500);
    EXPECT_EQ(PlayerRules::ScaleLanding(1001, all), 500);
    // 1003 live: 501 * 2 = 1002; landed: 2006 / 2 = 1003.
    EXPECT_EQ(PlayerRules::ScaleLive(1003, doubleAndSloMo), 1002);
    EXPECT_EQ(PlayerRules::ScaleLanding(1003, doubleAndSloMo), 1003);
    // One halving flag alone, to show that it works without the doubling.
    EXPECT_EQ(PlayerRules::ScaleLanding(1000, {false, false, true}), 500);
    EXPECT_EQ(PlayerRules::ScaleLanding(1970, {true, false, false}), 3940);
    EXPECT_EQ(PlayerRules::ScaleLive(1970, {}), 1970);
}

TEST(PlayerRules, StaminaByPlayerLevelRegenerationAndSprint) {
    EXPECT_FLOAT_EQ(PlayerRules::StaminaMax(1), 30);
    EXPECT_FLOAT_EQ(PlayerRules::StaminaRegeneration(1), 4.875f);
    EXPECT_FLOAT_EQ(PlayerRules::StaminaMax(2), 40);
    EXPECT_FLOAT_EQ(PlayerRules::StaminaRegeneration(2), 7.75f);

    // The last argument doubles the rate: 10 + 4.875 becomes 10 + 9.75. In the third case 29 +
    // 4.875 would be 33.875 and is capped at the maximum of 30.
    EXPECT_FLOAT_EQ(PlayerRules::RegeneratedStamina(10, 30, 4.875f, 1, false), 14.875f);
    EXPECT_FLOAT_EQ(PlayerRules::RegeneratedStamina(10, 30, 4.875f, 1, true), 19.75f);
    EXPECT_FLOAT_EQ(PlayerRules::RegeneratedStamina(29, 30, 4.875f, 1, false), 30);

    // A bonus of 3 for one 1/60 s frame costs about 0.3; it never goes below 0.
    EXPECT_NEAR(PlayerRules::SprintedStamina(30, 3, 1.0f / 60), 30 - 0.3f * (1.0f / 60) / 0.0167f, 1e-5f);
    // A whole second at this bonus would cost about 18, far more than the 0.1 left, so the result
    // stops at 0.
    EXPECT_FLOAT_EQ(PlayerRules::SprintedStamina(0.1f, 3, 1), 0);
}

namespace {
// Availability by player level: first-flip entries below the level, second-flip entries up to it.
template <size_t N>
std::array<bool, N> Available(int level, bool inclusive) {
    std::array<bool, N> out{};
    // The index is cast to int because comparing a negative level with a size_t would turn the
    // level into a huge number and make everything available. At level 1 the exclusive form yields
    // index 0 only, the inclusive form indexes 0 and 1.
    for (size_t i = 0; i < N; ++i) out[i] = inclusive ? static_cast<int>(i) <= level : static_cast<int>(i) < level;
    return out;
}
// The second list has an extra leading 0 for no flip, so a kind sits one index later there than in
// the first: 5 is at index 1 here and at index 2 below.
const int FirstKinds[8] = {4, 5, 6, 7, 8, 9, 10, 11};
const int SecondKinds[9] = {0, 4, 5, 6, 7, 8, 9, 10, 11};
}  // namespace

TEST(PlayerRules, FlipChoiceSkipsUnavailableKindsAndTheOtherFlip) {
    // Level 1: Normal only for the first flip, none only for the second.
    auto first1 = Available<8>(1, false);
    auto second1 = Available<9>(1, true);
    // The last two arguments are the current index and the kind the other flip uses. Only index 0
    // is available, so the search wraps round to where it began.
    EXPECT_EQ(PlayerRules::NextFlipIndex(FirstKinds, first1.data(), 8, 0, 0), 0);
    // Index 1 is available but holds kind 4, which the first flip already uses, so the choice
    // returns to none.
    EXPECT_EQ(PlayerRules::NextFlipIndex(SecondKinds, second1.data(), 9, 0, 4), 0);

    // Level 2 with Longsit first: the second flip alternates Normal and none.
    auto first2 = Available<8>(2, false);
    auto second2 = Available<9>(2, true);
    EXPECT_EQ(PlayerRules::NextFlipIndex(SecondKinds, second2.data(), 9, 0, 5), 1);
    // From index 1 the search passes index 2, whose kind 5 belongs to the first flip, then the
    // entries above the level, and wraps to 0.
    EXPECT_EQ(PlayerRules::NextFlipIndex(SecondKinds, second2.data(), 9, 1, 5), 0);
    // With Normal as the second flip the first flip stays on Longsit.
    EXPECT_EQ(PlayerRules::NextFlipIndex(FirstKinds, first2.data(), 8, 1, 4), 1);
    // Nothing available (a level below 1): the choice stays where it is instead of searching forever.
    auto none = Available<8>(0, false);
    EXPECT_EQ(PlayerRules::NextFlipIndex(FirstKinds, none.data(), 8, 0, 0), 0);
}

// In advanced play a state of 1 or -1 respawns at the marker, facing by the state's sign, and
// becomes 2 or -2; the next respawn uses the spawn point, facing by the sign of its scale, and
// changes the state back. State 0 and beginner play use the spawn point and leave the state alone.
TEST(PlayerRules, RespawnAlternatesInAdvancedPlayAndUsesTheMarkerOtherwise) {
    const engine::Vector2 spawn{1, 2};
    struct Case { bool advanced; float state; float spawnScale; engine::Vector2 at; bool right; float newState; };
    for (auto c : {Case{true, 1, 1, {10, 20}, true, 2}, Case{true, -1, 1, {10, 20}, false, -2},
                   Case{true, 2, -1, spawn, false, 1}, Case{true, -2, 1, spawn, true, -1},
                   Case{true, 0, 1, spawn, true, 0}, Case{false, 1, -1, spawn, false, 1},
                   Case{false, 2, 1, spawn, true, 2}}) {
        auto t = PlayerRules::ChooseRespawn(c.advanced, {10, 20, c.state}, spawn, c.spawnScale);
        EXPECT_EQ(t.position, c.at) << c.advanced << " " << c.state;
        EXPECT_EQ(t.rightFacing, c.right) << c.advanced << " " << c.state;
        EXPECT_EQ(t.lastObjectiveState, c.newState) << c.advanced << " " << c.state;
    }
}

TEST(PlayerBodyPoseData, ReadsThePoseTableWithTheJumpHips) {
    using P = game::PlayerBodyPoseData;
    EXPECT_EQ(P(P::TQLPlayerPoseChair, 0).Angle(), 125);
    EXPECT_EQ(P(P::TQLPlayerPoseChair, 12).Angle(), -55);
    EXPECT_EQ(P(P::TQLPlayerPoseChair, 12).MaxMotorTorque(), 50);
    EXPECT_EQ(P(P::TQLPlayerPoseChair, 12).MotorGain(), 3);
    // Joints 1 and 2 carry different torque and gain in this pose, so mixing up the two indexes
    // would show.
    EXPECT_EQ(P(P::TQLPlayerPoseBackflipJump, 1).MaxMotorTorque(), 1200);
    EXPECT_EQ(P(P::TQLPlayerPoseBackflipJump, 1).MotorGain(), 13);
    EXPECT_EQ(P(P::TQLPlayerPoseBackflipJump, 2).MaxMotorTorque(), 110);
    EXPECT_EQ(P(P::TQLPlayerPoseBackflipJump, 2).MotorGain(), 12);
    EXPECT_EQ(P(P::TQLPlayerPoseLand, 5).MaxMotorTorque(), 28.5f);
    EXPECT_EQ(P(P::TQLPlayerPoseBackflipRodeo, 7).Angle(), 87);
    // The f suffix matters: 0.01 as a double differs from the nearest float, and EXPECT_EQ allows
    // no tolerance.
    EXPECT_EQ(P(P::TQLPlayerPoseRagdoll, 3).MaxMotorTorque(), 0.01f);
    // Pose numbers outside the table, on either side, read as zeros for angle, torque and gain.
    for (int pose : {0, 17, -1}) {
        P none(pose, 4);
        EXPECT_EQ(none.Angle(), 0);
        EXPECT_EQ(none.MaxMotorTorque(), 0);
        EXPECT_EQ(none.MotorGain(), 0);
    }
}
