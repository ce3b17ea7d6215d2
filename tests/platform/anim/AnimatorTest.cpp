/*
 * Drives an Animator over a small rig of bones and checks what it does to state, pose, events and
 * log. The tests set parameters, triggers or layer weights, step a World by frames, and only then
 * read the result, because transitions and poses are worked out during a step. Hip and knee angles
 * grow linearly with clip time, so an angle shows how far a clip has played and how much it
 * weighs. The fixture writes the controller assets before a test body builds its rig.
 */
#include "platform/anim/AnimTestRig.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/LogCapture.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::test::AnimTestRig;
using engine::test::LogCapture;

namespace {
// Normalized time keeps counting over repeated passes, so the fraction is the place within the
// current pass: 1.25 gives 0.25, where the walk holds the hip at 25.
float Fraction(float t) { return t - std::floor(t); }
}  // namespace

class AnimatorTest : public ::testing::Test {
protected:
    // Both members exist by the time this body runs, and the files must be in place before a test
    // constructs its rig. Since world is declared after assets, it is destroyed first, while the
    // files are still there.
    AnimatorTest() { AnimTestRig::WriteFixture(assets); }
    engine::test::TempAssets assets;
    engine::test::World world;
};

TEST_F(AnimatorTest, FloatConditionsMoveBetweenStatesWithACrossFade) {
    AnimTestRig r;
    world.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(r.hip->LocalRotation(), 0);

    r.animator->SetFloat("Speed", 1);
    world.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Move");
    EXPECT_TRUE(r.animator->IsInTransition());
    // With the step above this makes 6 of the 12 frames in a 0.2 s fade. The hip should be near
    // half the walk's angle, and the wide bounds of 0.1 and 0.9 only demand a real mixture of both
    // states.
    world.Step(5);  // halfway through the fade: between Idle's 0 and the walk
    const float walk = 100 * Fraction(r.animator->NormalizedTime());
    EXPECT_GT(r.hip->LocalRotation(), 0.1f * walk);
    EXPECT_LT(r.hip->LocalRotation(), 0.9f * walk);

    world.Step(10);
    EXPECT_FALSE(r.animator->IsInTransition());
    EXPECT_NEAR(r.hip->LocalRotation(), 100 * Fraction(r.animator->NormalizedTime()), 1e-3);

    r.animator->SetFloat("Speed", 0);
    world.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(r.hip->LocalRotation(), 0);
}

TEST_F(AnimatorTest, BlendWeighsNeighbouringClipsByTheParameterAndKeepsThemInStep) {
    AnimTestRig r;
    // Speed 1.5 lies midway between walk and run, so the length is 0.75 s and the hip turns 150
    // per pass. Speeds 0.7 and 5 lie outside the two clips and take the nearer one unmixed. Rate
    // multiplies time only: at 2, a frame of 1/60 s advances 2 / 60 / 0.75, about 0.044 of a pass.
    struct Case { float speed, rate, length, hipPerPass; };
    // Walk: 1 s, hip 100 per pass; run: 0.5 s, hip 200 per pass; a blend plays at the blended length.
    for (auto c : {Case{1, 1, 1, 100}, Case{1.5f, 1, 0.75f, 150}, Case{2, 1, 0.5f, 200}, Case{5, 1, 0.5f, 200},
                   Case{0.7f, 1, 1, 100}, Case{1.5f, 2, 0.75f, 150}}) {
        r.animator->SetFloat("Speed", c.speed);
        r.animator->SetFloat("Rate", c.rate);
        // Play puts the state back at time 0, so the single step that follows gives exactly one
        // frame of progress whatever the previous case left behind.
        r.animator->Play("Move");
        world.Step();
        const float expectedTime = c.rate * engine::test::World::FrameTime / c.length;
        EXPECT_NEAR(r.animator->NormalizedTime(), expectedTime, 1e-5) << c.speed << " " << c.rate;
        EXPECT_NEAR(r.hip->LocalRotation(), c.hipPerPass * expectedTime, 1e-3) << c.speed << " " << c.rate;
    }
}

TEST_F(AnimatorTest, TriggersFireAnyStateTransitionsOnceAndExitTimeReturns) {
    AnimTestRig r;
    world.Step();
    r.animator->SetTrigger("Jump");
    world.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Jump");
    EXPECT_EQ(r.recorder->Count("TookOff"), 1) << "an event at time 0 fires on entry";
    world.Step(27);
    EXPECT_EQ(r.animator->CurrentStateName(), "Jump");
    // The jump has played 28 of its 30 frames, counting the one that entered it, so a knee that
    // turns 50 per pass stands near 46.7 and the end event is still to come.
    EXPECT_NEAR(r.knee->LocalRotation(), 50 * 28 / 30.0f, 0.1);
    EXPECT_EQ(r.recorder->Count("Landed"), 0);
    int frames = 0;
    // Rounding may move the exit by a frame, so the test waits for the state to change. The limit
    // of 5 keeps a jump that never ends from hanging the run.
    while (r.animator->CurrentStateName() == "Jump" && frames < 5) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");
    EXPECT_EQ(r.recorder->Count("Landed"), 1) << "the end event fires in the frame that leaves at the exit time";
    world.Step(60);
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle") << "the trigger was used up";
    EXPECT_EQ(r.recorder->Count("TookOff"), 1);
    EXPECT_EQ(r.recorder->Count("Landed"), 1);

    r.animator->SetTrigger("Jump");
    r.animator->ResetTrigger("Jump");
    world.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerForTheStatePlayingIsUsedUpWithoutRestartingIt) {
    AnimTestRig r;
    world.Step(10);
    const float before = r.animator->NormalizedTime();
    r.animator->SetTrigger("Reset");  // asks for Idle while in Idle
    world.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");
    EXPECT_GT(r.animator->NormalizedTime(), before);
    r.animator->SetFloat("Speed", 1);
    // Half a second is enough for Idle to hand over to Move, and for a trigger still pending to
    // show itself by pulling the state back.
    world.Step(30);
    EXPECT_EQ(r.animator->CurrentStateName(), "Move") << "a stale Reset would have sent it back to Idle";
}

TEST_F(AnimatorTest, AnAnyStateTriggerCutsIntoAFadeFromThePoseReached) {
    AnimTestRig r;
    r.animator->SetFloat("Speed", 1);
    world.Step(30);
    r.animator->SetFloat("Speed", 0);  // Move -> Idle at once
    world.Step();
    r.animator->SetFloat("Speed", 1);  // Idle -> Move fading over 0.2 s
    world.Step(6);
    ASSERT_TRUE(r.animator->IsInTransition());
    // Remembered as the start of the next fade. After one frame of the 0.1 s fade towards 0, five
    // sixths of it must remain: 5 would become about 4.17. A fade starting from either full state
    // would give another angle.
    const float hip = r.hip->LocalRotation();
    ASSERT_GT(hip, 1);
    r.animator->SetTrigger("Jump");
    world.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Jump");
    // Jump leaves the hip at rest (0): the new fade starts from the pose the cut-off fade had reached.
    EXPECT_NEAR(r.hip->LocalRotation(), hip * (1 - engine::test::World::FrameTime / 0.1f), 1e-3);
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameSkipsOverThem) {
    AnimTestRig r;
    r.animator->SetFloat("Speed", 1);
    r.animator->Play("Move");  // walk: steps at 0.25 and 0.75 of each second
    world.Step(60);
    EXPECT_EQ(r.recorder->Count("Step"), 2);

    r.recorder->Received.clear();
    r.animator->Play("Move");
    // Step marks fall at 0.25, 0.75, 1.25 and 1.75 s, and the next one at 2.25 s is not reached.
    // No frame needs to land on a mark, so events have to be found by the span a frame covers.
    world.Step(7, 0.3f);  // 2.1 s in frames that jump past the events
    EXPECT_EQ(r.recorder->Count("Step"), 4);

    r.recorder->Received.clear();
    r.animator->Play("Move");
    r.animator->SetFloat("Rate", 10);  // three passes in one 0.3 s frame
    world.Step(1, 0.3f);
    EXPECT_EQ(r.recorder->Count("Step"), 6);
}

TEST_F(AnimatorTest, LayerWeightBlendsTheLayersChannelsOverTheBase) {
    AnimTestRig r;
    EXPECT_EQ(r.animator->LayerCount(), 2);
    struct Case { float set, weight, scale; };
    // The second layer pulls the scale from 1 towards 0.5 by its weight, so 0.5 gives 0.75.
    // Weights are clamped to 0..1, which is why 7 acts as 1 and -2 as 0.
    for (auto c : {Case{0, 0, 1}, Case{0.5f, 0.5f, 0.75f}, Case{1, 1, 0.5f}, Case{7, 1, 0.5f}, Case{-2, 0, 1}}) {
        r.animator->SetLayerWeight(1, c.set);
        world.Step();
        EXPECT_FLOAT_EQ(r.animator->GetLayerWeight(1), c.weight) << c.set;
        EXPECT_FLOAT_EQ(r.rig->transform().LocalScale().x, c.scale) << c.set;
    }
    r.animator->SetLayerWeight(0, 0.2f);
    EXPECT_FLOAT_EQ(r.animator->GetLayerWeight(0), 1) << "the base layer always counts fully";
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesTheBonesAloneAndRestartsWhenEnabled) {
    AnimTestRig r;
    r.animator->SetFloat("Speed", 1);
    world.Step(30);
    ASSERT_EQ(r.animator->CurrentStateName(), "Move");
    r.animator->SetEnabled(false);
    r.hip->SetLocalRotation(77);  // physics owns the bones now
    r.knee->SetLocalPosition({0.1f, -0.4f, 0});
    // Comparing the version as well as the angle shows that the bone was left untouched during the
    // disabled frames, not merely that it ended on the same value.
    const unsigned version = r.hip->Version();
    world.Step(20);
    EXPECT_FLOAT_EQ(r.hip->LocalRotation(), 77);
    EXPECT_EQ(r.hip->Version(), version);
    EXPECT_EQ(r.knee->LocalPosition(), (engine::Vector3{0.1f, -0.4f, 0}));
    EXPECT_TRUE(r.recorder->Received.empty() || r.recorder->Count("Step") > 0);
    const size_t eventsBefore = r.recorder->Received.size();
    world.Step(60);
    EXPECT_EQ(r.recorder->Received.size(), eventsBefore) << "no events while disabled";

    // Speed has to drop before the animator is enabled, or the next step would start moving from
    // Idle to Move again. The state name is right straight after enabling, but the hip leaves 77
    // only with the step.
    r.animator->SetFloat("Speed", 0);
    r.animator->SetEnabled(true);
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle") << "starts over in the default state";
    world.Step();
    EXPECT_FLOAT_EQ(r.hip->LocalRotation(), 0);
}

TEST_F(AnimatorTest, ClipTimeFollowsTheScaledClockAndTheAnimatorSpeed) {
    AnimTestRig r;
    r.animator->SetFloat("Speed", 1);
    r.animator->Play("Move");
    world.Step();
    const float t = r.animator->NormalizedTime();
    engine::Time::SetTimeScale(0);
    world.Step(10);
    EXPECT_FLOAT_EQ(r.animator->NormalizedTime(), t);
    // Half scale adds half a frame's progress to the one frame already played, hence 1.5 times t.
    engine::Time::SetTimeScale(0.5f);
    world.Step();
    EXPECT_NEAR(r.animator->NormalizedTime(), t * 1.5f, 1e-5);
    // The time scale is static, so it goes back to 1 here. From now on only the animator's own
    // speed of 0 can be holding the clip still.
    engine::Time::SetTimeScale(1);
    r.animator->SetSpeed(0);
    world.Step(5);
    EXPECT_NEAR(r.animator->NormalizedTime(), t * 1.5f, 1e-5);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndNeverThrow) {
    LogCapture log;
    AnimTestRig r(/*withRecorder*/ false);
    // Three rounds prove that repeats stay quiet. SetFloat and GetFloat complain about the same
    // name, and between them they may leave only one line.
    for (int i = 0; i < 3; ++i) {
        r.animator->SetFloat("Nope", 1);
        EXPECT_FLOAT_EQ(r.animator->GetFloat("Nope"), 0);
        r.animator->SetTrigger("Speed");  // a float, not a trigger
        r.animator->Play("Nowhere");
        EXPECT_FLOAT_EQ(r.animator->GetLayerWeight(5), 0);
    }
    r.animator->SetFloat("Speed", 1);
    r.animator->Play("Move");
    // Two seconds of walking pass four Step marks with no recorder to take them, yet a single line
    // is expected.
    world.Step(120);
    EXPECT_EQ(log.Count("no float parameter 'Nope'"), 1);
    EXPECT_EQ(log.Count("no trigger parameter 'Speed'"), 1);
    EXPECT_EQ(log.Count("no state 'Nowhere'"), 1);
    EXPECT_EQ(log.Count("no layer 5"), 1);
    EXPECT_EQ(log.Count("no component handles the clip event 'Step'"), 1);
    EXPECT_EQ(log.lines.size(), 5u);
}

TEST_F(AnimatorTest, SceneFileSetsTheControllerAndTheEnabledFlag) {
    assets.Write("scenes/rigs.json", R"({"objects": [
      {"name": "Off", "components": [{"type": "Animator", "Controller": "anim/test/Test.json", "Enabled": false}],
       "children": [{"name": "Hip", "rotation": 33, "children": [{"name": "Knee"}]}]},
      {"name": "On", "components": [{"type": "Animator", "Controller": "anim/test/Test.json"}],
       "children": [{"name": "Hip", "rotation": 33, "children": [{"name": "Knee"}]}]}]})");
    engine::SceneManager::LoadScene("rigs");
    // This frame lets the enabled animator pose its hip to Idle's 0, while the disabled one must
    // leave the 33 from the scene file.
    world.Step();
    auto* off = engine::GameObject::Find("Off");
    auto* on = engine::GameObject::Find("On");
    ASSERT_TRUE(off && on);
    EXPECT_FALSE(off->GetComponent<engine::Animator>()->Enabled());
    EXPECT_FLOAT_EQ(off->transform().Find("Hip")->LocalRotation(), 33);
    EXPECT_FLOAT_EQ(on->transform().Find("Hip")->LocalRotation(), 0);
    EXPECT_EQ(on->GetComponent<engine::Animator>()->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AMissingAssetLeavesAnInertAnimatorAndOneError) {
    LogCapture log;
    auto* o = engine::GameObject::Create("Lost");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController("anim/test/Missing.json");
    animator->SetFloat("Speed", 1);
    animator->SetTrigger("Jump");
    world.Step(3);
    EXPECT_EQ(animator->Controller(), nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "");
    animator->SetLayerWeight(1, 1);
    animator->Play("Idle");
    EXPECT_EQ(log.Count("anim/test/Missing.json: cannot read"), 1);
    // Parameters, triggers, layer weights and Play are all tried without a controller, and one
    // line covers the lot.
    EXPECT_EQ(log.Count("no controller"), 1);
    EXPECT_EQ(log.lines.size(), 2u);
}
