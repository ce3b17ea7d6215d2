/*
 * Checks the shipped player controller against what the athlete needs from it: parameters, body
 * part paths, clip events and state changes. Some tests read the loaded AnimatorController
 * directly, others attach it to a bare skeleton with an event recorder and step a World. The names
 * and nesting of that skeleton have to match the paths in the clips, since channels find their
 * bones by path. Tests that animate create the World before the Athlete and take one step before
 * sending input.
 */
#include "platform/anim/AnimTestRig.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "support/LogCapture.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <set>

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;

namespace {
const char* const PlayerController = "anim/Player.json";

// The athlete's 16 body parts under "Ragdoll", as the prefab lays them out.
GameObject* MakeAthlete() {
    GameObject* athlete = GameObject::Create("Player");
    // Returns the new child, so nested calls build a limb from the inside out: the innermost call
    // makes the upper arm, the outermost the hand. Torso 3, arms 6, head 1 and legs 6 give the 16
    // parts; Ragdoll itself is only their parent.
    auto add = [](GameObject* parent, const char* name) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetParent(&parent->transform());
        return o;
    };
    GameObject* lower = add(add(athlete, "Ragdoll"), "LowerTorso");
    GameObject* upper = add(add(lower, "MiddleTorso"), "UpperTorso");
    add(add(add(upper, "UpperArmL"), "ForearmL"), "HandL");
    add(add(add(upper, "UpperArmR"), "ForearmR"), "HandR");
    add(upper, "Head");
    add(add(add(lower, "ThighL"), "CalfL"), "FootL");
    add(add(add(lower, "ThighR"), "CalfR"), "FootR");
    return athlete;
}

// The length of the `index`-th clip a state's motion can play.
float ClipLength(const AnimatorController& c, const std::string& state, size_t index) {
    // The state must exist on layer 0, because the result of FindState becomes an index without a
    // check. An index past the last clip makes `at` throw, which fails the test.
    std::vector<const engine::AnimationClip*> clips;
    c.Layers()[0].states[static_cast<size_t>(c.FindState(0, state))].motion.CollectClips(clips);
    return clips.at(index)->Length();
}

struct Athlete {
    // The skeleton is built in the initialiser because both components are added to it, and the
    // controller is set last, when the bones and the recorder are in place.
    Athlete() : object(MakeAthlete()) {
        recorder = object->AddComponent<engine::test::EventRecorder>();
        animator = object->AddComponent<Animator>();
        animator->SetController(PlayerController);
    }
    GameObject* object;
    engine::test::EventRecorder* recorder;
    Animator* animator;
};
}  // namespace

TEST(PlayerAnimation, HasEveryParameterAndTriggerTheAthleteDrives) {
    const auto* c = engine::Resources::Load<AnimatorController>(PlayerController);
    ASSERT_NE(c, nullptr);
    using Type = AnimatorController::ParameterType;
    struct Case { const char* name; Type type; };
    for (auto p : {Case{"MovingSpeed", Type::Float}, Case{"MovingBlendFactor", Type::Float}, Case{"SpeedMultiplier", Type::Float},
                   Case{"Standing", Type::Trigger}, Case{"Crouching", Type::Trigger}, Case{"Pulling", Type::Trigger},
                   Case{"Falling", Type::Trigger}, Case{"FallingImpact", Type::Trigger}, Case{"FallingHero", Type::Trigger},
                   Case{"Swimming", Type::Trigger}, Case{"SwimmingIdle", Type::Trigger}}) {
        const int i = c->FindParameter(Animator::StringToHash(p.name));
        // A name that is not found gives a negative index, so this has to stop the test before the
        // cast turns it into a huge one.
        ASSERT_GE(i, 0) << p.name;
        EXPECT_EQ(c->Parameters()[static_cast<size_t>(i)].type, p.type) << p.name;
    }
    // The loop has already asserted that this parameter exists, so its index can be used directly.
    const int multiplier = c->FindParameter(Animator::StringToHash("SpeedMultiplier"));
    EXPECT_FLOAT_EQ(c->Parameters()[static_cast<size_t>(multiplier)].defaultValue, 1) << "walking plays before the first frame sets it";
}

TEST(PlayerAnimation, ClipsPoseOnlyTheBodyPartsAndRaiseOnlyTheAthletesEvents) {
    const auto* c = engine::Resources::Load<AnimatorController>(PlayerController);
    ASSERT_NE(c, nullptr);
    // A set, because several channels may pose the same part and each path should count once.
    std::set<std::string> paths;
    for (const auto& e : c->Channels().Entries()) paths.insert(e.path);
    EXPECT_EQ(paths.size(), 16u);
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    for (const auto& p : paths) EXPECT_EQ(p.rfind("Ragdoll/LowerTorso", 0), 0u) << p;
    const std::set<std::string> handled = {"OnAnimationEventStep", "OnAnimationCrouchingEnded", "OnAnimationPullingEnded",
                                           "OnAnimationFallingEnded"};
    std::set<std::string> raised;
    for (const auto& clip : c->Clips())
        for (const auto& e : clip->Events()) raised.insert(e.name);
    // Equality works both ways: it fails for a clip event that is not in the list and for a listed
    // event that no clip raises.
    EXPECT_EQ(raised, handled);

    engine::test::World world;
    // The capture starts before the athlete is made, so complaints from attaching the controller
    // count as well as those from the first frame.
    engine::test::LogCapture warnings;
    Athlete a;
    world.Step();
    // The message after the check is evaluated only on failure, so front() is never called on an
    // empty list.
    EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
}

TEST(PlayerAnimation, WalkingAndRunningStepOnEveryFootfall) {
    engine::test::World world;
    Athlete a;
    const auto& c = *a.animator->Controller();
    world.Step();
    EXPECT_EQ(a.animator->CurrentStateName(), "Stand");
    // The blend factor stays at 1, so the multiplier alone separates Run from Sprint. Doubling the
    // rate halves the cycle: a sprint clip of 0.8 s would repeat each 0.4 s and make 7.5 passes in
    // 3 s.
    struct Case { float speed, multiplier; const char* state; float cycle; };
    // Two footfalls per cycle of the gait; at full sprint bonus the sprint plays at double rate.
    // Walk blends [WalkStill, Walk]; Run blends [RunStill, Run, Sprint].
    for (auto g : {Case{2, 1, "Walk", ClipLength(c, "Walk", 1)}, Case{4, 1, "Run", ClipLength(c, "Run", 1)},
                   Case{4, 2, "Run", ClipLength(c, "Run", 2) / 2}}) {
        a.animator->SetFloat("MovingSpeed", g.speed);
        a.animator->SetFloat("MovingBlendFactor", 1);
        a.animator->SetFloat("SpeedMultiplier", g.multiplier);
        // Gives the change of gait time to finish, so the events and passes counted below belong
        // to the new gait alone.
        world.StepSeconds(0.5f);
        EXPECT_EQ(a.animator->CurrentStateName(), g.state);
        a.recorder->Received.clear();
        const float before = a.animator->NormalizedTime();
        world.StepSeconds(3);
        const float passes = a.animator->NormalizedTime() - before;
        // The 3 s window may open and close between footfalls, so the count can differ by about
        // one. At 3.3 passes the product is 6.6, and both 6 and 7 are accepted.
        EXPECT_NEAR(a.recorder->Count("OnAnimationEventStep"), 2 * passes, 1.01) << g.state << " x" << g.multiplier;
        if (g.cycle > 0) {
            EXPECT_NEAR(passes, 3 / g.cycle, 0.1) << g.state;
        }
        // The total equals the number of steps, so no other event was raised while walking or
        // running.
        EXPECT_EQ(a.recorder->Received.size(), static_cast<size_t>(a.recorder->Count("OnAnimationEventStep")));
    }
    a.animator->SetFloat("MovingSpeed", 0);
    world.StepSeconds(0.5f);
    EXPECT_EQ(a.animator->CurrentStateName(), "Stand");
}

TEST(PlayerAnimation, EachTriggerReachesItsStateAndEndEventsFireOnce) {
    engine::test::World world;
    Athlete a;
    world.Step();
    struct Case { const char* trigger; const char* state; const char* endEvent; const char* after; };
    // One athlete runs through the whole list, so each case starts where the last one ended and
    // the order matters. Both landings follow a fall, and Pulling starts from the jump that
    // Crouching leads to. A null end event means the state has to stay and raise nothing.
    for (auto c : {Case{"Falling", "Fall", nullptr, "Fall"},
                   Case{"FallingImpact", "FallImpact", "OnAnimationFallingEnded", "Stand"},
                   Case{"Falling", "Fall", nullptr, "Fall"},
                   Case{"FallingHero", "FallHero", "OnAnimationFallingEnded", "Stand"},
                   Case{"Crouching", "ClimbCrouch", "OnAnimationCrouchingEnded", "ClimbJump"},
                   Case{"Pulling", "ClimbPull", "OnAnimationPullingEnded", "Stand"},
                   Case{"SwimmingIdle", "SwimIdle", nullptr, "SwimIdle"},
                   Case{"Swimming", "Swim", nullptr, "Swim"},
                   Case{"Standing", "Stand", nullptr, "Stand"}}) {
        a.recorder->Received.clear();
        a.animator->SetTrigger(c.trigger);
        world.Step();
        EXPECT_EQ(a.animator->CurrentStateName(), c.state) << c.trigger;
        // Three seconds outlast the states that end by themselves and would also reveal an end
        // event that fires twice.
        world.StepSeconds(3);
        EXPECT_EQ(a.animator->CurrentStateName(), c.after) << c.trigger;
        if (c.endEvent) {
            EXPECT_EQ(a.recorder->Count(c.endEvent), 1) << c.trigger;
        }
        EXPECT_EQ(a.recorder->Received.size(), c.endEvent ? 1u : 0u) << c.trigger;
    }
}

TEST(PlayerAnimation, TheCrouchHandsOverToTheJumpAsItsEventFires) {
    engine::test::World world;
    Athlete a;
    world.Step();
    a.animator->SetTrigger("Crouching");
    // Stops at the first event, with a limit of 60 frames. The inner check skips the frame of the
    // event, because the state has already changed by then; in earlier frames it must still be the
    // crouch.
    for (int frame = 0; frame < 60 && a.recorder->Received.empty(); ++frame) {
        world.Step();
        if (a.recorder->Received.empty()) {
            EXPECT_EQ(a.animator->CurrentStateName(), "ClimbCrouch");
        }
    }
    ASSERT_EQ(a.recorder->Count("OnAnimationCrouchingEnded"), 1);
    EXPECT_EQ(a.animator->CurrentStateName(), "ClimbJump") << "in the frame of the event";
}
