/*
 * Runs the freestyle countdown from 60 seconds and compares the label's text, the running flag and
 * the number of delegate calls with what each moment should give. The fixture keeps its own tally
 * of the time left, so a test can name the second it wants to land on. Tests that step the world
 * directly or change the time scale bypass that tally, and none of them calls RunTo afterwards.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Localization.h"
#include "play/FreestyleTimer.h"
#include "play/IFreestyleTimerDelegate.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Counts the calls instead of setting a flag, so a second notification would show up as 2.
struct CountingDelegate final : IFreestyleTimerDelegate {
    int ended = 0;
    void OnTimeEnded() override { ++ended; }
};

// A "FreestyleTimer" object with its label, started, counting down in frames of at most 0.25 s
// (exact in binary, so the time left lands on the figures the tests name).
struct TimerFixture {
    // Members initialise in declaration order: the world has to exist before the object is
    // created, and the object before its components are added.
    engine::test::World world;
    engine::GameObject* object = engine::GameObject::Create("FreestyleTimer");
    engine::Text* label = object->AddComponent<engine::Text>();
    FreestyleTimer* timer = object->AddComponent<FreestyleTimer>();
    CountingDelegate counter;
    // Lowered only by Frame. It ignores the time scale and any step made straight on the world.
    float timeLeft = 60;

    TimerFixture() {
        timer->SetDelegate(&counter);
        timer->StartTimer();
    }
    // The time scale is global and outlives the fixture, so a changed one would carry over into
    // the next test.
    ~TimerFixture() { engine::Time::SetTimeScale(1); }

    // Takes quarter-second frames, then one last frame for the rest. From 60 to 10.98 that is 196
    // frames down to 11.0 and a final one of 0.02. The target must lie below the current time
    // left.
    void RunTo(float target) {
        while (timeLeft - target > 0.25f) Frame(0.25f);
        Frame(timeLeft - target);
    }
    void Frame(float delta) {
        world.Step(1, delta);
        timeLeft -= delta;
    }
    // The label's number, after the localized prefix.
    std::string Shown() const {
        const std::string prefix = engine::Localization::Get("Strings", FreestyleTimer::TimeStringKey);
        const std::string& text = label->GetText();
        EXPECT_EQ(text.substr(0, prefix.size()), prefix);
        // The expectation above does not end the function on a mismatch, and substr throws when
        // its start lies past the end, so the start is capped at the text's length.
        return text.substr(std::min(prefix.size(), text.size()));
    }
};

TEST(FreestyleTimer, StartsAtSixtyAndShowsWholeSecondsAsTheWholePartDrops) {
    TimerFixture f;
    EXPECT_TRUE(f.timer->IsRunning());
    EXPECT_EQ(f.Shown(), "60");
    f.RunTo(59.25f);
    EXPECT_EQ(f.Shown(), "60");  // whole part 59: refreshed with 59.25 rounded
    f.RunTo(58.75f);
    EXPECT_EQ(f.Shown(), "59");
}

TEST(FreestyleTimer, SwitchesToTenthsOnlyOnceTheyDifferFromTheLastWholePart) {
    TimerFixture f;
    f.RunTo(10.98f);
    // This last frame takes the whole part from 11 to 10: 10 is stored, while the label shows
    // 10.98 rounded.
    EXPECT_EQ(f.Shown(), "11");
    f.RunTo(9.97f);  // 10.0 tenths equal the stored whole part 10
    EXPECT_EQ(f.Shown(), "11");
    f.RunTo(9.94f);
    EXPECT_EQ(f.Shown(), "9.9");
}

TEST(FreestyleTimer, TenthsRoundHalvesToEven) {
    struct Case {
        float timeLeft;
        const char* shown;
    };
    // 0.25 and 0.75 lie exactly halfway between two tenths, so rounding halves up would show 0.3
    // for the first. 5.0 must keep its trailing zero.
    for (const Case c : {Case{0.25f, "0.2"}, Case{0.75f, "0.8"}, Case{9.5f, "9.5"}, Case{5.0f, "5.0"}}) {
        TimerFixture f;
        f.RunTo(c.timeLeft);
        EXPECT_EQ(f.Shown(), c.shown) << c.timeLeft << " s left";
    }
}

TEST(FreestyleTimer, AFrameThatSkipsSecondsShowsTheTimeLeftRoundedThen) {
    TimerFixture f;
    engine::Time::SetTimeScale(10.5f);
    f.world.Step(1, 1.0f / 3.0f);  // 3.5 s of game time: 56.5 left
    // 56.5 is a half as well and goes to the even 56, where rounding up would show 57.
    EXPECT_EQ(f.Shown(), "56");
}

TEST(FreestyleTimer, TimeUpShowsZeroAndTellsTheDelegateOnce) {
    TimerFixture f;
    f.RunTo(0.1f);
    EXPECT_EQ(f.counter.ended, 0);
    // Overshoots the end by 0.15 s, yet the label must stop at zero instead of going negative.
    f.Frame(0.25f);
    EXPECT_EQ(f.Shown(), "0.0");
    EXPECT_EQ(f.counter.ended, 1);
    EXPECT_FALSE(f.timer->IsRunning());
    f.world.Step(30);
    EXPECT_EQ(f.counter.ended, 1);
    EXPECT_EQ(f.Shown(), "0.0");
    EXPECT_TRUE(f.object->ActiveSelf());  // stays visible at 0.0
}

TEST(FreestyleTimer, WithoutADelegateTheTimeUpOnlyStops) {
    TimerFixture f;
    f.timer->SetDelegate(nullptr);
    f.RunTo(0.1f);
    f.Frame(0.25f);
    EXPECT_EQ(f.Shown(), "0.0");
    EXPECT_FALSE(f.timer->IsRunning());
}

TEST(FreestyleTimer, StandsStillAtTimeScaleZero) {
    TimerFixture f;
    f.RunTo(5.0f);
    engine::Time::SetTimeScale(0);
    f.world.Step(120);
    EXPECT_EQ(f.Shown(), "5.0");
    EXPECT_TRUE(f.timer->IsRunning());
    engine::Time::SetTimeScale(1);
    f.world.Step(1, 0.25f);
    EXPECT_EQ(f.Shown(), "4.8");  // 4.75: halves to even
}

TEST(FreestyleTimer, StoppingFreezesTheLabelAndKeepsItVisible) {
    TimerFixture f;
    f.RunTo(7.5f);
    f.timer->SetIsRunning(false);
    f.world.Step(60);
    EXPECT_EQ(f.Shown(), "7.5");
    EXPECT_TRUE(f.object->ActiveSelf());
    EXPECT_EQ(f.counter.ended, 0);
}

TEST(FreestyleTimer, ShowResetsToTheFullTimeWithoutChangingWhetherItRuns) {
    TimerFixture f;
    f.RunTo(30.0f);
    f.timer->ShowTimer();
    EXPECT_EQ(f.Shown(), "60");
    EXPECT_TRUE(f.timer->IsRunning());
    f.world.Step(1, 0.25f);
    EXPECT_EQ(f.Shown(), "60");  // 59.75 left, not 29.75

    f.timer->HideTimer();
    EXPECT_FALSE(f.timer->IsRunning());
    EXPECT_FALSE(f.object->ActiveSelf());
    // Hiding also stopped the timer, and showing it again resets the time without setting it
    // going.
    f.timer->ShowTimer();
    EXPECT_TRUE(f.object->ActiveSelf());
    EXPECT_FALSE(f.timer->IsRunning());
    EXPECT_EQ(f.Shown(), "60");
}

}  // namespace
}  // namespace game
