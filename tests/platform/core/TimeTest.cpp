/*
 * Steps a test world and checks how the clock turns frames into fixed steps and how the time scale
 * acts on it. A component counts its FixedUpdate calls and keeps the delta time it read there.
 * Scale and step are set once the world exists and before it steps.
 */
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace {
class StepCounter : public engine::Component {
public:
    int steps = 0;
    float stepDelta = 0;
    void FixedUpdate() override {
        ++steps;
        stepDelta = engine::Time::DeltaTime();
    }
};

StepCounter* MakeCounter() { return engine::GameObject::Create("Counter")->AddComponent<StepCounter>(); }
}  // namespace

TEST(Time, FixedStepsFollowTheScaledClock) {
    struct Case {
        float scale, step;
        int minSteps, maxSteps;  // over one real second at 60 frames per second
    };
    // Scale 0.333 with a step of 0.333 / 60 still makes one step per frame, about 60; a step of
    // 0.02 makes 1 / 0.02 = 50. One step either way leaves room for float rounding.
    for (auto c : {Case{1, 1.0f / 60, 59, 61}, Case{0.333f, 0.333f / 60, 59, 61}, Case{1, 0.02f, 49, 51}, Case{0, 1.0f / 60, 0, 0}}) {
        engine::test::World world;
        auto* counter = MakeCounter();
        engine::Time::SetTimeScale(c.scale);
        engine::Time::SetFixedDeltaTime(c.step);
        world.Step(60);
        EXPECT_GE(counter->steps, c.minSteps) << c.scale << " " << c.step;
        EXPECT_LE(counter->steps, c.maxSteps) << c.scale << " " << c.step;
        // At scale 0 no step runs, so stepDelta still holds its initial 0.
        if (counter->steps) {
            EXPECT_FLOAT_EQ(counter->stepDelta, c.step);
        }
    }
}

TEST(Time, FrameDeltaIsCappedAndScaleOnlyTouchesTheScaledClock) {
    engine::test::World world;
    engine::Time::SetTimeScale(0.5f);
    world.Step(1, 2.0f);  // a two-second hitch
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), engine::Time::MaximumDeltaTime);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::MaximumDeltaTime * 0.5f);
    engine::Time::SetTimeScale(0);
    const float before = engine::Time::TimeSinceStart();
    world.Step(10);
    EXPECT_FLOAT_EQ(engine::Time::TimeSinceStart(), before);
    EXPECT_GT(engine::Time::UnscaledTime(), engine::Time::MaximumDeltaTime);
    // A step of 0 must leave the fixed step positive, and a negative scale reads back as 0.
    engine::Time::SetFixedDeltaTime(0);
    EXPECT_GT(engine::Time::FixedDeltaTime(), 0.0f);
    engine::Time::SetTimeScale(-1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}
