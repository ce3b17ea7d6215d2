/*
 * Checks the press animation and the long-press timing of a button by sending pointer events and
 * stepping a headless world. The fixture puts one button in the middle of the screen and aims the
 * pointer at it; the long-press fixture adds counters fed by the button's two actions. Expected
 * values follow from the time stepped and the time scale, which some tests change and the
 * fixture's destructor sets back.
 */
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/ButtonLongPress.h"
#include "ui/ButtonPressEffect.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vector2;

// The order of the members matters: the kit needs the world's engine, and the button needs the
// kit.
struct PressFixture {
    engine::test::World world;
    engine::test::UiKit ui;
    engine::GameObject& button = ui.Element("Location", nullptr, {}, {200, 200});
    Vector2 at{640, 360};
    void Down() { ui.Events().PointerDown(0, at); }
    void Up() { ui.Events().PointerUp(0, at); }
    // Runs even when an ASSERT leaves the test early, so a changed time scale cannot reach the
    // next test.
    ~PressFixture() { engine::Time::SetTimeScale(1); }
};

TEST(ButtonPressEffect, ShrinksWhilePressedAndGrowsBackFromWhereItStands) {
    PressFixture f;
    f.button.transform().SetLocalScale({2, 2, 1});
    auto* effect = f.button.AddComponent<ButtonPressEffect>();
    f.world.Step();  // takes the resting scale
    auto scale = [&] { return f.button.transform().LocalScale(); };

    f.Down();
    EXPECT_FLOAT_EQ(scale().x, 2) << "the first step shows the start";
    f.world.StepSeconds(0.1f);
    EXPECT_NEAR(scale().x, 1.95f, 1e-3f) << "half way to 2 x 0.95";
    f.Up();  // halfway: grows back from 1.95 over a full 0.2 s
    f.world.StepSeconds(0.1f);
    // Half of the way back from 1.95 to 2 after half of the 0.2 s.
    EXPECT_NEAR(scale().x, 1.975f, 1e-3f);
    f.world.StepSeconds(0.2f);
    EXPECT_EQ(scale(), engine::Vector3(2, 2, 1));

    f.Down();
    f.world.StepSeconds(0.5f);
    EXPECT_EQ(scale(), engine::Vector3(1.9f, 1.9f, 0.95f)) << "the target is set exactly, each component";
    f.Up();

    // Stopped time: the animation stands at its start.
    f.world.StepSeconds(0.5f);
    // Time stops only after the button has had 0.5 s to grow back, so the scale starts from 2.
    engine::Time::SetTimeScale(0);
    f.world.Step();
    f.Down();
    f.world.StepSeconds(1);
    EXPECT_EQ(scale().x, 2);
    EXPECT_EQ(effect->PressedScale, 0.95f);
}

// A long-press button counting what it reports.
struct LongPressFixture : PressFixture {
    // The base fixture is built first, so `button` is there to take the component.
    ButtonLongPress* press = button.AddComponent<ButtonLongPress>();
    int shortPresses = 0;
    int longPresses = 0;
    LongPressFixture() {
        // The listeners hold `this`, so the fixture must stay where it was built.
        press->OnPressAction.AddListener([this] { ++shortPresses; });
        press->OnLongPressAction.AddListener([this] { ++longPresses; });
    }
};

TEST(ButtonLongPress, AHoldFiresOnceAtItsMarkAndAShortPressOnRelease) {
    LongPressFixture f;

    // Held 2 s: the long press fires in the first frame at or after 0.9 s, and the release adds nothing.
    f.world.Step();
    f.Down();
    const float pressedAt = engine::Time::TimeSinceStart();
    while (f.longPresses == 0 && engine::Time::TimeSinceStart() - pressedAt < 2) f.world.Step();
    // The press can fire up to one frame late, as time is only looked at once a frame; the rest is
    // room for rounding.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - pressedAt, 0.9f, 1.0f / 60 + 1e-4f);
    EXPECT_GE(engine::Time::TimeSinceStart() - pressedAt, 0.9f - 1e-4f);
    f.world.StepSeconds(1.1f);
    f.Up();
    EXPECT_EQ(f.longPresses, 1);
    EXPECT_EQ(f.shortPresses, 0);

    // Released after 0.5 s.
    f.Down();
    f.world.StepSeconds(0.5f);
    f.Up();
    // Passes the 0.9 s mark counted from the press, to show that the release has called off the
    // long press.
    f.world.StepSeconds(1);
    EXPECT_EQ(f.shortPresses, 1);
    EXPECT_EQ(f.longPresses, 1);
}

TEST(ButtonLongPress, StoppedTimeNeverFiresTheLongPressAndTheReleaseIsAShortOne) {
    LongPressFixture f;
    engine::Time::SetTimeScale(0);
    f.world.Step();
    f.Down();
    // Three seconds of frames, but with a scale of 0 the hold gains no time.
    f.world.StepSeconds(3);
    f.Up();
    EXPECT_EQ(f.longPresses, 0);
    EXPECT_EQ(f.shortPresses, 1);

    // Slow motion stretches it in real time.
    engine::Time::SetTimeScale(0.5f);
    f.Down();
    // 1.5 s at half speed counts as 0.75 s, short of 0.9; the 0.4 s below brings it to 0.95.
    f.world.StepSeconds(1.5f);
    EXPECT_EQ(f.longPresses, 0);
    f.world.StepSeconds(0.4f);
    EXPECT_EQ(f.longPresses, 1);
    f.Up();
    EXPECT_EQ(f.shortPresses, 1);
}

TEST(ButtonLongPress, APressAtTheClocksStartStillCounts) {
    LongPressFixture f;
    ASSERT_EQ(engine::Time::TimeSinceStart(), 0);  // before the first frame
    // The handlers are called directly, and the press happens at time 0, which must not be taken
    // for no press at all.
    engine::PointerEventData pointer;
    f.press->OnPointerDown(pointer);
    f.world.StepSeconds(0.3f);
    f.press->OnPointerUp(pointer);
    EXPECT_EQ(f.shortPresses, 1);
}

}  // namespace
}  // namespace game
