// The athlete on the test course's features: the ledge, the pool, the trampoline, the
// elevator and the objective.
#include "level/Elevator.h"
#include "level/GameObjective.h"
#include "player/TestCourse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/SliderJoint2D.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using game::PlayerResults;
using game::PlayerState;
using game::test::TestCourse;

namespace {
// Presses right and holds it for `frames`.
void HoldRight(TestCourse& course, int frames) {
    // Sets the held flag as well as sending the press. At the end only the flag is cleared and
    // StopMoving is not called, so an athlete in the water keeps swimming afterwards. A test that
    // needs it at rest calls StopMoving itself.
    auto& p = course.player();
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(frames);
    p.SetControllerRight(false);
}

// The highest reference height reached within `frames`.
float Apex(TestCourse& course, int frames) {
    // Seeded with the present height, so an athlete that only falls yields its starting height.
    // Heights are sampled once per step.
    float top = course.player().Y();
    for (int i = 0; i < frames; ++i) {
        course.Step();
        top = std::max(top, course.player().Y());
    }
    return top;
}

// Looks the elevator up by name on each call because every test builds its own course. It needs a
// live TestCourse, as neither lookup is checked before it is dereferenced.
engine::SliderJoint2D& ElevatorSlider() {
    return *engine::GameObject::Find("Elevator")->GetComponent<engine::SliderJoint2D>();
}
}  // namespace

TEST(PlayerCourse, ClimbsTheLedgeFromItsClimbArea) {
    TestCourse course;
    auto& p = course.player();
    course.StartAt(TestCourse::BelowLedgeX);
    ASSERT_TRUE(p.JumpAndHang());
    course.Step();
    EXPECT_EQ(p.State(), PlayerState::ClimbCrouch);
    // The waits run one after the other, so they also prove the order: the pull follows the
    // crouch, and standing follows the pull.
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::ClimbPull; }, 60));
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Stand; }, 120));
    // Half a second more shows that Stand lasts and was not just passed through on the way up.
    course.Step(30);
    EXPECT_EQ(p.State(), PlayerState::Stand);
    EXPECT_NEAR(p.Y(), TestCourse::LedgeTop, 0.05f);
    EXPECT_GT(p.X(), 7.9f);

    course.StartAt(TestCourse::FlatX);  // no climb area here
    EXPECT_FALSE(p.JumpAndHang());
}

TEST(PlayerCourse, WalksOffTheLedgeFallsAndLandsOnItsFeet) {
    TestCourse course;
    auto& p = course.player();
    course.StartAt(11, TestCourse::LedgeTop);
    HoldRight(course, 30);
    // The direction is already released here; the athlete still goes over the edge and must pass
    // through Fall and FallImpact before it stands.
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Fall; }, 30));
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::FallImpact; }, 60));
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Stand; }, 120));
    // Still the animated body, so the landing did not turn the athlete into a ragdoll.
    EXPECT_TRUE(p.Animating());
    EXPECT_NEAR(p.Y(), 0, 0.05f);
    EXPECT_GT(p.X(), 12);
}

TEST(PlayerCourse, WalksIntoThePoolAndSwims) {
    TestCourse course;
    auto& p = course.player();
    course.StartAt(14);
    HoldRight(course, 90);
    EXPECT_EQ(p.State(), PlayerState::Swim);  // the direction held into the water swims on
    EXPECT_TRUE(p.Animating());
    // Measured only once the athlete is swimming, so the walk to the pool does not count towards
    // the distance below.
    const float x = p.X();
    HoldRight(course, 60);
    EXPECT_EQ(p.State(), PlayerState::Swim);
    // Sixty frames are one second, so about 2 units are expected and the bound leaves half a unit
    // of slack.
    EXPECT_GT(p.X(), x + 1.5f);  // swimming at 2
    EXPECT_LT(p.X(), TestCourse::PoolRight);
    EXPECT_GT(p.Y(), TestCourse::WaterY - 2);  // afloat, not on the pool floor
    // Needed because HoldRight leaves the athlete in Swim; this call is what brings it to
    // SwimStill.
    p.StopMoving();
    course.Step(30);
    EXPECT_EQ(p.State(), PlayerState::SwimStill);
}

TEST(PlayerCourse, ATrampolineJumpGoesHigherThanOneFromTheGround) {
    // Each jump gets a course of its own, so the second inherits nothing from the first. The
    // result is the rise above the take-off height, which makes jumps from the ground and from the
    // trampoline's top comparable.
    auto jumpApex = [](float fromX, float fromY) {
        TestCourse course;
        auto& p = course.player();
        p.SetFreestyle(true);
        course.StartAt(fromX, fromY);
        HoldRight(course, 20);
        // Sent again so that the athlete is moving when the button comes: a moving athlete goes
        // into FrontflipJump, while a standing one would crouch for a backflip.
        p.MoveRight();
        const float startY = p.Y();
        p.Action();
        course.Step();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // returns a float.
        EXPECT_EQ(p.State(), PlayerState::FrontflipJump);
        return Apex(course, 60) - startY;
    };
    const float ground = jumpApex(TestCourse::FlatX, 0);
    const float trampoline = jumpApex(TestCourse::TrampolineX - 0.8f, TestCourse::TrampolineTop);
    // Checked first: if the jump from the ground had failed, beating it from the trampoline would
    // prove little.
    EXPECT_GT(ground, 1.2f);
    EXPECT_GT(trampoline, ground + 0.5f);
}

TEST(PlayerCourse, RidesTheElevatorUpWhileUpIsHeldAndSendsItDownOnLeaving) {
    TestCourse course;
    auto& p = course.player();
    course.StartAt(TestCourse::ElevatorX - 3);
    HoldRight(course, 50);
    p.StopMoving();
    // Lets the athlete come to rest, so that `floor` is a steady height to measure the ride from.
    course.Step(20);
    const float floor = p.Y();
    EXPECT_EQ(ElevatorSlider().Motor().motorSpeed, 0);  // stopped as the athlete stepped in

    p.SetControllerUp(true);
    // No step lies between the key and this check: the motor follows the press, and below the
    // release, within the call itself.
    EXPECT_EQ(ElevatorSlider().Motor().motorSpeed, game::Elevator::UpSpeed);
    course.Step(60);
    p.SetControllerUp(false);
    EXPECT_EQ(ElevatorSlider().Motor().motorSpeed, 0);
    course.Step(10);
    EXPECT_GT(p.Y(), floor + 2.5f);
    // Riding up counts as standing; the moving floor must not put the athlete into Fall.
    EXPECT_EQ(p.State(), PlayerState::Stand);

    p.StopMoving();
    course.StartAt(TestCourse::FlatX);  // leaves the elevator's area
    EXPECT_EQ(ElevatorSlider().Motor().motorSpeed, game::Elevator::DownSpeed);
}

namespace {
// A running front flip taken off at `takeOffX`; the objective's start is at 48.5 to 51.5, its finish at 54.5 to 57.5.
void FrontflipFrom(TestCourse& course, float takeOffX) {
    auto& p = course.player();
    p.SetToggleRun(true);
    p.SetControllerRight(true);
    p.MoveRight();
    // Waits for a place and not a number of frames, so the take-off point does not depend on the
    // run-up. A failed ASSERT leaves only this helper, and the calling test goes on to its own
    // checks.
    ASSERT_TRUE(course.StepUntil([&] { return p.X() >= takeOffX; }, 200));
    p.SetControllerRight(false);
    // The first press is the take-off, in the frame that reached `takeOffX`; the later ones are
    // timed from it.
    course.PressActionAt({0, 14, 44}, 150);
}
}  // namespace

TEST(PlayerCourse, ATrickFromTheStartLandedInTheFinishCompletesTheObjective) {
    TestCourse course;
    auto& p = course.player();
    auto& r = course.reports();
    p.SetAdvanced(true);  // the scored game: only an objective's trick pays
    // Three units before the middle of the start area, so at 47 with the area beginning at 48.5:
    // the athlete has to run in, which is what reports the entry.
    course.StartAt(TestCourse::ObjectiveX - 3);
    auto* objective = engine::GameObject::Find("Objective")->GetComponent<game::GameObjective>();

    // Takes off at 51, still inside the start area, which ends at 51.5.
    FrontflipFrom(course, TestCourse::ObjectiveX + 1);
    ASSERT_FALSE(r.entered.empty());
    EXPECT_EQ(r.entered.front(), objective);
    // Comparing the whole list also rules out a second completion of the same objective.
    ASSERT_EQ(r.completed, std::vector<game::GameObjective*>{objective});
    EXPECT_TRUE(objective->Completed());
    // The objective is taken once and then given up with a null report, so a listener must accept
    // null.
    EXPECT_EQ(r.objectives, (std::vector<game::GameObjective*>{objective, nullptr}));
    EXPECT_EQ(p.Objective(), nullptr);
    ASSERT_EQ(r.landings.size(), 1u);
    // The finish is centred on 56, so this bound is its near edge at 54.5.
    EXPECT_GT(p.X(), TestCourse::ObjectiveFinishX - 1.5f);
    EXPECT_GE(r.LastPaidTrick(), 400);
    // The score equals that one payment, so nothing else on the way was paid.
    EXPECT_EQ(p.Score(), r.LastPaidTrick());
}

TEST(PlayerCourse, AnObjectiveStartCountsOnlyThisAthleteNotTheOtherOne) {
    TestCourse course;
    auto& p = course.player();
    auto& r = course.reports();
    p.SetAdvanced(true);
    // Athlete two stands in the start area while athlete one takes off beyond it.
    auto* other = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Models/Player2"))->GetComponent<game::Player>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->gameObject().Layer(), engine::Layers::NameToLayer("Player2"));
    EXPECT_NE(engine::GameObject::Find("SpawnPoint2"), nullptr);  // athlete two's own spawn marker
    // The renderer sits on the child named Model, not on the athlete's own object.
    auto look = [](game::Player* a) { return a->transform().Find("Model")->gameObject().GetComponent<engine::Renderer>(); };
    EXPECT_NE(look(other)->material().MainTexture(), nullptr);
    EXPECT_NE(look(other)->material().MainTexture(), look(&p)->material().MainTexture());  // its own variant texture
    // Athlete two stands in the runner's path; without this the two bodies would collide before
    // the take-off.
    engine::Physics2D::IgnoreLayerCollision(engine::Layers::NameToLayer("Player"), engine::Layers::NameToLayer("Player2"));
    game::test::RecordingPlayerDelegate otherReports;
    // A recorder of its own keeps athlete two's reports out of `r`, which must show athlete one's
    // alone.
    other->SetPlayerDelegate(&otherReports);
    other->SetFreestyle(true);  // takes no objective itself
    // The spawn point has to be set before the reset, which then places athlete two in the middle
    // of the start area.
    other->SetSpawnPointAt(TestCourse::ObjectiveX, 0);
    other->ResetPlayer();
    course.StartAt(TestCourse::ObjectiveX - 3);

    // Takes off at 52, half a unit past the end of the start area, while athlete two still stands
    // inside it at 50.
    FrontflipFrom(course, TestCourse::ObjectiveX + 2);
    EXPECT_FALSE(r.entered.empty());
    EXPECT_TRUE(r.completed.empty());
    // At least two reports, the taking and the dropping, so that the last one checked below is not
    // simply the first.
    ASSERT_GE(r.objectives.size(), 2u);
    EXPECT_EQ(r.objectives.back(), nullptr);  // dropped at take-off: not in the start area
    EXPECT_EQ(p.Score(), 0);
}
