/*
 * Runs a simulated game world frame by frame and reads back what the soak checks report, both for
 * faults planted on purpose and for harmless states that look like them. Most tests set up a world
 * or course, then call Soak, which steps the world, hands the frame to AfterFrame and joins the
 * findings into one string. Running times are mostly built from the limits in SoakChecks, to end
 * just short of a limit or just past it. One SoakChecks object used over several Soak calls
 * carries its time from one to the next, so those calls add up.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/TestCourse.h"
#include "soak/Prompts.h"
#include "soak/SoakChecks.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using game::PlayerState;
using game::test::TestCourse;
using soak::Prompts;
using soak::SoakChecks;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Runs `seconds` of frames with the checks after each; what they found.
std::string Soak(engine::test::World& world, SoakChecks& checks, float seconds, const Prompts& prompts = {}) {
    // Counts 60 frames to the second and drops any fraction: 0.5 gives 30 frames, 0.1 gives 6.
    const int frames = static_cast<int>(seconds * 60);
    std::string found;
    for (int i = 0; i < frames; ++i) {
        world.Step();
        checks.AfterFrame(engine::test::World::FrameTime, prompts);
        // Each finding adds its text and a newline, so an empty result means that no frame
        // reported anything.
        for (const soak::Finding& finding : checks.TakeFindings()) found += finding.what + "\n";
    }
    return found;
}

Prompts MenuOpen() {
    Prompts prompts;
    prompts.gameMenu = true;
    return prompts;
}

TEST(SoakChecks, NumbersThatAreNotFiniteAreReportedWithTheirObject) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can't capture; they get the crate
        // as their argument.
        void (*corrupt)(engine::GameObject& crate);
    };
    const Case cases[] = {
        {"position", [](engine::GameObject& c) { c.transform().SetLocalPosition({NaN, 0, 0}); }},
        {"scale", [](engine::GameObject& c) { c.transform().SetLocalScale({1, Infinity, 1}); }},
        {"velocity", [](engine::GameObject& c) { c.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, NaN}); }},
    };
    for (const Case& c : cases) {
        // A new world and new checks for each case, so a number corrupted in one can't show up in
        // the next.
        engine::test::World world("test_course");
        SoakChecks checks;
        // Half a second without a finding first, so what is found later comes from the corruption.
        EXPECT_EQ(Soak(world, checks, 0.5f), "") << c.what;
        c.corrupt(*engine::GameObject::Find("Crate"));
        // Called without a world step in between, so the checks see the bad number just as it was
        // written.
        checks.AfterFrame(engine::test::World::FrameTime, {});
        const auto findings = checks.TakeFindings();
        // Has to stop the test on failure, since findings[0] is read below.
        ASSERT_EQ(findings.size(), 1u) << c.what;
        EXPECT_NE(findings[0].what.find("\"Crate\""), std::string::npos) << findings[0].what;
        EXPECT_NE(findings[0].what.find("not finite"), std::string::npos) << findings[0].what;
    }
}

TEST(SoakChecks, AnAthleteThatIgnoresItsPressesIsReportedOnceTheyHadTimeToAct) {
    TestCourse course;
    game::Player& athlete = course.player();
    course.StartAt(TestCourse::FlatX);
    SoakChecks checks;
    athlete.SetEnabled(false);  // takes no state request any more
    athlete.SetControllerAction(true);
    // Ends half a second before the limit; the one second that follows then ends half a second
    // past it.
    EXPECT_EQ(Soak(course.world(), checks, SoakChecks::StuckSeconds - 0.5f), "");
    const std::string found = Soak(course.world(), checks, 1);
    EXPECT_NE(found.find("athlete \"Player\" answers no controls"), std::string::npos) << found;
    EXPECT_NE(found.find("Stand"), std::string::npos) << found;
}

TEST(SoakChecks, AnAthleteLeftAloneOrAnsweringItsPressIsNotReported) {
    TestCourse course;
    game::Player& athlete = course.player();
    course.StartAt(TestCourse::FlatX);
    SoakChecks checks;
    EXPECT_EQ(Soak(course.world(), checks, 8), "");  // standing, nothing pressed

    athlete.SetControllerAction(true);
    athlete.Action();  // crouches for a backflip, the button held
    EXPECT_EQ(Soak(course.world(), checks, 8), "");
    // Shows that the athlete did leave Stand, so the silence above covers a press that was
    // answered.
    EXPECT_NE(athlete.State(), PlayerState::Stand);

    // Presses while the menu is open reach no athlete.
    athlete.SetEnabled(false);
    // Lets go for 6 frames first, so that the true set below is a new press and not the button
    // still held from before.
    athlete.SetControllerAction(false);
    EXPECT_EQ(Soak(course.world(), checks, 0.1f, MenuOpen()), "");
    athlete.SetControllerAction(true);
    EXPECT_EQ(Soak(course.world(), checks, 8, MenuOpen()).find("answers no controls"), std::string::npos);
}

// The action button in the water leaves the athlete floating in ExitWater until a direction
// swims it off: a wait, not a passing state.
TEST(SoakChecks, AnAthleteFloatingAfterTheActionButtonInTheWaterIsNotStuck) {
    TestCourse course;
    game::Player& athlete = course.player();
    athlete.SetFreestyle(true);
    // Starts two units left of the pool's edge, so that moving right takes the athlete into the
    // water.
    course.StartAt(TestCourse::PoolLeft - 2);
    athlete.SetControllerRight(true);
    athlete.MoveRight();
    // The states on the way are asserted one by one: without reaching ExitWater, a run with no
    // findings would prove nothing.
    ASSERT_TRUE(course.StepUntil([&] { return athlete.State() == PlayerState::Swim; }, 180));
    athlete.SetControllerRight(false);
    athlete.StopMoving();
    ASSERT_TRUE(course.StepUntil([&] { return athlete.State() == PlayerState::SwimStill; }, 10));
    athlete.SetControllerAction(true);
    athlete.Action();
    course.Step();
    ASSERT_EQ(athlete.State(), PlayerState::ExitWater);
    // Made only now, so the time spent swimming doesn't count; the run then goes three seconds
    // past the limit.
    SoakChecks checks;
    EXPECT_EQ(Soak(course.world(), checks, SoakChecks::StuckSeconds + 3), "");
}

TEST(SoakChecks, AnAthleteHeldInAPassingStateIsReported) {
    TestCourse course;
    game::Player& athlete = course.player();
    course.StartAt(TestCourse::FlatX);
    athlete.ResetAtPosition(TestCourse::FlatX, 30);
    ASSERT_TRUE(course.StepUntil([&] { return athlete.State() == PlayerState::Fall; }, 60));
    SoakChecks checks;
    // Still falling, it is on its way.
    EXPECT_EQ(Soak(course.world(), checks, 1), "");
    // Held where it is, it never lands.
    athlete.SetEnabled(false);
    // Takes the body out of the physics, so it hangs in the air and the disabled athlete stays in
    // Fall.
    athlete.GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
    const std::string found = Soak(course.world(), checks, SoakChecks::StuckSeconds + 0.5f);
    EXPECT_NE(found.find("athlete \"Player\" is stuck in Fall"), std::string::npos) << found;
}

TEST(SoakChecks, NoResultsAfterTheLastLifeIsReportedUnlessADialogIsUp) {
    // The same run twice with only the prompt changed, so the prompt alone decides whether the
    // finding appears.
    for (const bool dialog : {false, true}) {
        TestCourse course;
        course.StartAt(TestCourse::FlatX);
        course.player().SetLives(0);
        SoakChecks checks;
        const std::string found =
            Soak(course.world(), checks, SoakChecks::ResultsAfterDeathSeconds + 1, dialog ? MenuOpen() : Prompts{});
        // Compares two truths: without a dialog the message must be there, with one it must be
        // missing.
        EXPECT_EQ(found.find("no lives left") != std::string::npos, !dialog) << found;
    }
}

TEST(SoakChecks, AGameStandingStillIsReportedWhenNothingOnScreenWaitsForAnAnswer) {
    struct Case {
        const char* what;
        Prompts prompts;
        float seconds;
        bool reported;
    };
    Prompts tutorialStop;
    tutorialStop.tutorialStop = true;
    // The two tutorial rows differ only in time: quiet half a second past StillSeconds, reported
    // half a second past TutorialStopSeconds. That needs the second limit to be the longer one.
    const Case cases[] = {
        {"nothing on screen", {}, SoakChecks::StillSeconds + 0.5f, true},
        {"the menu open", MenuOpen(), SoakChecks::StillSeconds + 0.5f, false},
        {"a tutorial stop, a while", tutorialStop, SoakChecks::StillSeconds + 0.5f, false},
        {"a tutorial stop, too long", tutorialStop, SoakChecks::TutorialStopSeconds + 0.5f, true},
    };
    for (const Case& c : cases) {
        engine::test::World world;
        // Stops game time, while Soak goes on handing the checks a full FrameTime for each frame.
        engine::Time::SetTimeScale(0);
        SoakChecks checks;
        const std::string found = Soak(world, checks, c.seconds, c.prompts);
        EXPECT_EQ(found.find("stands still") != std::string::npos, c.reported) << c.what << ": " << found;
    }
}

TEST(SoakChecks, TheMenuLeftOpenThroughAMinuteOfPressesIsReported) {
    engine::test::World world;
    SoakChecks checks;
    // One second short of the limit, and the next two seconds end one second past it.
    EXPECT_EQ(Soak(world, checks, SoakChecks::WaitingSeconds - 1, MenuOpen()), "");
    const std::string found = Soak(world, checks, 2, MenuOpen());
    EXPECT_NE(found.find("the in-game menu stays open"), std::string::npos) << found;
}

TEST(SoakChecks, ErrorsLoggedAreReportedAndWarningsAreNot) {
    engine::test::World world;
    // Made before the lines are logged. No frame is run here, so an error has to become a finding
    // without AfterFrame.
    SoakChecks checks;
    engine::Log::Warning("soak test: a warning");
    engine::Log::Error("soak test: an error");
    const auto findings = checks.TakeFindings();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].what, "error logged: soak test: an error");
}

}  // namespace
