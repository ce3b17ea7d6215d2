// The athlete's tricks played on the test course from button presses, as a player
// would: each timing below lands with our physics (frames at 60 Hz, counted from the
// first press).
#include "player/TestCourse.h"

#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

using game::PlayerResults;
using game::PlayerState;
using game::test::TestCourse;

namespace {
// A slopy landing does not count, so the timings in these tests have to come down within the good
// grade.
bool LandedOnFeet(PlayerResults r) { return r == PlayerResults::LandingPerfect || r == PlayerResults::LandingGood; }

// Runs right with the run toggle on for `frames`, then lets go of the direction.
void RunRight(TestCourse& course, int frames) {
    auto& p = course.player();
    p.SetToggleRun(true);
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(frames);
    // Only the direction is released. The run toggle stays on, and the athlete is still running
    // when the caller presses the button with no direction held.
    p.SetControllerRight(false);
}

void PlayFreestyle(TestCourse& course) {
    course.player().SetFreestyle(true);
    course.player().SetAdvanced(true);
    course.StartAt(TestCourse::FlatX);
}
}  // namespace

// Plays the same trick with three timings and checks the state between presses, so a failure shows
// which phase went wrong. The score, the total and the experience must all agree with the one
// payment.
TEST(PlayerTricks, StandingBackflipFromFourPressesLandsAndPays) {
    struct Timing { int jump, flip, land; };
    for (auto t : {Timing{30, 50, 67}, Timing{26, 48, 65}, Timing{32, 48, 69}}) {
        SCOPED_TRACE(testing::Message() << "presses at 0, " << t.jump << ", " << t.flip << ", " << t.land);
        TestCourse course;
        PlayFreestyle(course);
        auto& p = course.player();
        auto& r = course.reports();

        // A call with {0} and n runs the press frame plus n more, so jump - 1 puts the next call's
        // press exactly on frame `jump`. With 30, 50 and 67 the trailing counts are 29, 19 and 16.
        course.PressActionAt({0}, t.jump - 1);
        EXPECT_EQ(p.State(), PlayerState::BackflipChair);
        EXPECT_FALSE(p.Animating());
        course.PressActionAt({0}, t.flip - t.jump - 1);
        EXPECT_EQ(p.State(), PlayerState::BackflipJump);
        course.PressActionAt({0}, t.land - t.flip - 1);
        EXPECT_EQ(p.State(), PlayerState::Backflip1);
        course.PressActionAt({0}, 120);

        // Asserted, not expected, because the next line reads element 0 and must not run on an
        // empty list.
        ASSERT_EQ(r.landings.size(), 1u);
        EXPECT_TRUE(LandedOnFeet(r.landings[0])) << static_cast<int>(r.landings[0]);
        EXPECT_EQ(p.State(), PlayerState::BackflipStand);
        EXPECT_TRUE(p.Standing());
        EXPECT_NEAR(course.FootAngle(), 360, 15);
        const int paid = r.LastPaidTrick();
        // A full turn is worth 1000 points and a slightly short one less; 350 degrees, for
        // example, gives 970.
        EXPECT_GE(paid, 900);
        EXPECT_LE(paid, 1000);
        EXPECT_EQ(p.Score(), paid);
        EXPECT_EQ(r.totals.back(), paid);
        EXPECT_EQ(r.experience.back(), paid);
        EXPECT_EQ(p.Lives(), 3);
    }
}

TEST(PlayerTricks, FrontflipFromARunTurnsForwardOnceAndPaysHalf) {
    TestCourse course;
    PlayFreestyle(course);
    auto& p = course.player();
    auto& r = course.reports();
    RunRight(course, 40);
    ASSERT_EQ(p.State(), PlayerState::Run);

    // Runs frames 0 to 13, so the flip press falls on frame 14 and the landing press, 30 frames
    // later, on frame 44.
    course.PressActionAt({0}, 13);
    EXPECT_EQ(p.State(), PlayerState::FrontflipJump);
    course.PressActionAt({0}, 29);  // no direction held, rotating forward: a front flip
    EXPECT_EQ(p.State(), PlayerState::Frontflip);
    EXPECT_TRUE(p.TrickFrontFlipHalfPoints());
    course.PressActionAt({0}, 120);

    ASSERT_EQ(r.landings.size(), 1u);
    EXPECT_TRUE(LandedOnFeet(r.landings[0]));
    EXPECT_EQ(p.State(), PlayerState::BackflipStand);
    // Forward rotation counts as negative, so one front flip ends near -360.
    EXPECT_NEAR(course.FootAngle(), -360, 15);
    // These bounds are half of the standing backflip's 900 to 1000.
    EXPECT_GE(r.LastPaidTrick(), 450);
    EXPECT_LE(r.LastPaidTrick(), 500);
}

TEST(PlayerTricks, DoubleBackflipPaysTwoTurnsDoubled) {
    TestCourse course;
    PlayFreestyle(course);
    auto& p = course.player();
    auto& r = course.reports();
    // At level 1 the second flip has only none to choose from; level 2 adds Longsit, which makes
    // the double possible.
    p.SetPlayerLevel(2);
    EXPECT_EQ(p.NextSecondBackflip(), 2);  // Longsit after Normal

    // The press at 65 starts the second flip instead of the landing pose, so this trick takes five
    // presses. The call ends after frame 65, and 66 + 47 gives the landing press at 113.
    course.PressActionAt({0, 30, 40, 65}, 0);
    EXPECT_EQ(p.State(), PlayerState::Backflip2);
    EXPECT_TRUE(p.TrickDoubleBackflipPose());
    course.PressActionAt({47}, 120);  // the landing press at frame 113

    ASSERT_EQ(r.landings.size(), 1u);
    EXPECT_TRUE(LandedOnFeet(r.landings[0]));
    EXPECT_NEAR(course.FootAngle(), 720, 15);
    // Two turns are worth about 2000 points and the double flip doubles them, hence up to 4000.
    EXPECT_GE(r.LastPaidTrick(), 3800);
    EXPECT_LE(r.LastPaidTrick(), 4000);
}

TEST(PlayerTricks, ChainedTrickRaisesTheMultiplierAndPaysAtTheFinalLanding) {
    TestCourse course;
    PlayFreestyle(course);
    auto& p = course.player();
    auto& r = course.reports();
    course.PressActionAt({0, 30, 50}, 18);
    // The landing press, then the button and a direction held through the touch-down.
    p.SetControllerAction(true);
    // These two set what is held down, while Action below is the press itself. The chain depends
    // on both still being held when the feet touch the ground.
    p.SetControllerRight(true);
    p.Action();
    // The touch-down frame depends on the physics, so this steps until the state changes, for at
    // most 90 frames.
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::FrontflipJump; }, 90));
    // Released before the next touch-down, which has to end the chain with a graded landing
    // instead of starting another jump.
    p.SetControllerAction(false);
    p.SetControllerRight(false);
    EXPECT_EQ(r.combos, 1);
    EXPECT_TRUE(r.landings.empty());  // the touch-down that chained is not graded
    EXPECT_EQ(p.ScoreMultiplier(), 2);
    EXPECT_GT(p.ChainingScore(), 900);
    EXPECT_NEAR(p.Stamina(), 10, 0.5f);  // 30 less the chain's 20
    EXPECT_EQ(p.Score(), 0);             // nothing paid yet

    // Frames now count from the start of the chained jump: 20 is the flip and 50 the landing pose.
    course.PressActionAt({20, 50}, 150);
    ASSERT_EQ(r.landings.size(), 1u);
    EXPECT_TRUE(LandedOnFeet(r.landings[0]));
    const auto& final = r.trickScores.back();
    EXPECT_TRUE(final.hide);
    EXPECT_EQ(final.multiplier, 2);
    EXPECT_GE(final.score, 1400);  // the backflip's points plus the front flip's half
    // The report carries the score before multiplication, and the multiplier is applied when it is
    // paid: a score of 1450 at multiplier 2 adds 2900.
    EXPECT_EQ(p.Score(), final.score * 2);
    EXPECT_EQ(r.experience.back(), final.score * 2);
    EXPECT_EQ(p.ScoreMultiplier(), 1);
}

// The same mistimed trick is played in both modes. The crash, its grade and its score reports are
// identical; only the life and its report differ.
TEST(PlayerTricks, ALandingFarOffUprightCrashesAndCostsALifeOutsidePractice) {
    struct Case { bool practice; int lives; };
    for (auto c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.practice ? "practice" : "freestyle");
        TestCourse course;
        auto& p = course.player();
        auto& r = course.reports();
        p.SetPractice(c.practice);
        p.SetFreestyle(!c.practice);
        p.SetAdvanced(true);
        course.StartAt(TestCourse::FlatX);
        course.PressActionAt({0, 30, 35, 60}, 90);  // the landing pose too early: touches down leaning far back

        ASSERT_EQ(r.landings, std::vector<PlayerResults>{PlayerResults::Dead});
        EXPECT_EQ(p.State(), PlayerState::Ragdoll);
        EXPECT_TRUE(p.Ragdoll());
        EXPECT_EQ(p.Lives(), c.lives);
        // In practice the lives report must not be sent at all, not even with an unchanged number.
        EXPECT_EQ(r.lives, c.practice ? std::vector<int>{} : std::vector<int>{2});
        ASSERT_FALSE(r.hardLandings.empty());
        EXPECT_GE(r.hardLandings.back(), 0.2f);
        // A crash closes the trick with a score of -1 and hide set. LastPaidTrick passes over
        // negative scores, so it answers -2, nothing paid.
        EXPECT_EQ(r.trickScores.back().score, -1);
        EXPECT_TRUE(r.trickScores.back().hide);
        EXPECT_EQ(r.LastPaidTrick(), -2);
    }
}

TEST(PlayerTricks, AFrontflipJumpNeverFlippedComesDownOnItsHandsAndCrashes) {
    TestCourse course;
    PlayFreestyle(course);
    auto& p = course.player();
    auto& r = course.reports();
    RunRight(course, 40);
    course.PressActionAt({0}, 100);  // arms overhead, turning forward, no second press

    EXPECT_EQ(p.State(), PlayerState::Ragdoll);
    // This crash comes without any grade, unlike a mistimed landing, which is reported as Dead. It
    // still costs a life.
    EXPECT_TRUE(r.landings.empty());  // not a landing: a knock
    EXPECT_EQ(p.Lives(), 2);
    EXPECT_EQ(r.lives, std::vector<int>{2});
}

// Both modes get up into the same state; what differs is the place, and that only the beginner's
// return is reported as a reset at the spawn point.
TEST(PlayerTricks, AfterASecondTheActionButtonGetsTheCrashedAthleteUp) {
    struct Case { bool advanced; PlayerState up; };
    for (auto c : {Case{true, PlayerState::Stand}, Case{false, PlayerState::Stand}}) {
        SCOPED_TRACE(c.advanced ? "advanced: where it lies" : "beginner: at the spawn point");
        TestCourse course;
        auto& p = course.player();
        auto& r = course.reports();
        p.SetAdvanced(c.advanced);
        course.StartAt(TestCourse::FlatX);
        // Returns right after the landing press, so the loop below catches the first frame of the
        // crash and the one-second wait is measured from there.
        course.PressActionAt({0, 30, 35, 60}, 0);
        ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Ragdoll; }, 90));
        const float lyingX = p.X();

        course.PressActionAt({0}, 5);  // too early: still down
        EXPECT_EQ(p.State(), PlayerState::Ragdoll);
        // With the 6 frames of the early press this makes 66 frames, 1.1 seconds at 60 Hz, just
        // past the wait.
        course.Step(60);
        course.PressActionAt({0}, 10);
        EXPECT_EQ(p.State(), c.up);
        EXPECT_TRUE(p.Animating());
        if (c.advanced) {
            EXPECT_NEAR(p.X(), lyingX, 0.3f);
            EXPECT_EQ(r.resetsAtSpawnPoint, 0);
        } else {
            EXPECT_NEAR(p.X(), TestCourse::FlatX, 0.05f);
            EXPECT_EQ(r.resetsAtSpawnPoint, 1);
        }
        EXPECT_NEAR(p.Y(), 0, 0.05f);
        // The crash took one life; getting up must not take another.
        EXPECT_EQ(p.Lives(), 2);
    }
}

TEST(PlayerTricks, TheDrawnBodyPartsFollowTheRagdollThroughAFlip) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        TestCourse course;
        PlayFreestyle(course);
        auto& p = course.player();
        p.SetRightFacing(right);
        course.Step(30);
        course.PressActionAt({0, 30, 50}, 10);  // in the tuck, turning
        ASSERT_EQ(p.State(), PlayerState::Backflip1);
        // Each part's object (what draws it) has its body's rotation; a mirrored chain turns the other way.
        for (auto* body : p.GetComponentsInChildren<engine::Rigidbody2D>()) {
            // The search also returns the athlete's own body on the root object, which is not one
            // of the drawn parts.
            if (body == p.GetComponent<engine::Rigidbody2D>()) continue;
            // Facing left, a body turned by 40 degrees must be drawn at -40, hence the sign.
            EXPECT_NEAR((right ? 1 : -1) * body->transform().Rotation(), body->Rotation(), 0.5f) << body->gameObject().Name();
        }
    }
}
