/*
 * Checks when the segments of a coroutine run: the first inside StartRoutine, later ones as the
 * world steps, and none once the routine is stopped or its object goes off. Sequencer offers small
 * routines that append to its log at each segment, and the tests compare that log after stepping.
 * Time scale is switched to separate the two kinds of wait.
 */
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class Sequencer : public engine::Component {
public:
    std::vector<std::string> log;

    engine::Routine Frames() {
        log.push_back("first segment");
        co_await engine::NextFrame{};
        log.push_back("next frame");
        co_await engine::NextFrame{};
        log.push_back("done");
    }
    engine::Routine Scaled(float seconds) {
        co_await engine::WaitSeconds{seconds};
        log.push_back("scaled");
    }
    engine::Routine Real(float seconds) {
        co_await engine::WaitRealSeconds{seconds};
        log.push_back("real");
    }
    engine::Routine Outer() {
        // Outer has no segment before this wait, so its first run goes straight into Inner.
        co_await Inner();
        log.push_back("outer resumed");
    }
    engine::Routine Inner() {
        log.push_back("inner");
        co_await engine::NextFrame{};
        log.push_back("inner done");
    }
};

Sequencer* MakeSequencer() { return engine::GameObject::Create("Sequencer")->AddComponent<Sequencer>(); }
}  // namespace

TEST(Routine, FirstSegmentRunsInsideStartAndTheRestOnLaterFrames) {
    engine::test::World world;
    auto* s = MakeSequencer();
    auto handle = s->StartRoutine(s->Frames());
    EXPECT_EQ(s->log, (std::vector<std::string>{"first segment"}));
    EXPECT_TRUE(handle);
    world.Step();
    EXPECT_EQ(s->log.back(), "next frame");
    world.Step();
    EXPECT_EQ(s->log.back(), "done");
    // The routine is no longer running in the same step that ran its last segment.
    EXPECT_FALSE(world.engine().Routines().IsRunning(handle));

    s->log.clear();
    s->StartRoutine(s->Outer());
    EXPECT_EQ(s->log, (std::vector<std::string>{"inner"}));
    world.Step();
    // Outer resumes in the frame in which Inner ends, without losing a frame in between.
    EXPECT_EQ(s->log, (std::vector<std::string>{"inner", "inner done", "outer resumed"}));
}

TEST(Routine, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsDoNot) {
    engine::test::World world;
    auto* s = MakeSequencer();
    engine::Time::SetTimeScale(0);
    s->StartRoutine(s->Scaled(0.5f));
    s->StartRoutine(s->Real(0.5f));
    // Forty steps must cover the half second of real time, while scaled time does not advance at
    // all.
    world.Step(40);
    EXPECT_EQ(s->log, (std::vector<std::string>{"real"}));
    engine::Time::SetTimeScale(1);
    world.Step(40);
    EXPECT_EQ(s->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routine, StopsByHandleWithItsComponentAndWhenItsObjectIsDeactivated) {
    engine::test::World world;
    auto* s = MakeSequencer();
    auto handle = s->StartRoutine(s->Frames());
    // Stopping empties the handle at once, and the segments after the first wait do not run.
    s->StopRoutine(handle);
    EXPECT_FALSE(handle);
    world.Step(3);
    EXPECT_EQ(s->log, (std::vector<std::string>{"first segment"}));

    s->log.clear();
    s->StartRoutine(s->Frames());
    // Switching the object off ends its routines. Switching it back on does not resume them, so
    // the log stays at the first segment.
    s->gameObject().SetActive(false);
    s->gameObject().SetActive(true);
    world.Step(3);
    EXPECT_EQ(s->log, (std::vector<std::string>{"first segment"}));

    s->log.clear();
    auto live = s->StartRoutine(s->Frames());
    engine::GameObject::Destroy(&s->gameObject());
    world.Step(3);
    // Destroying the object must also drop the routine from the engine's list, not just silence
    // it.
    EXPECT_FALSE(world.engine().Routines().IsRunning(live));
}
