// The way out of the first course's pool: wading up its far slope, the athlete takes a front
// flip with a running one's rhythm onto the bank from anywhere on the slope's upper part.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/Player.h"
#include "player/TestCourse.h"
#include "support/ScriptedPlayer.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {

using engine::Key;

TEST(FirstCoursePoolExit, ARunningFrontFlipsRhythmLeavesThePoolFromTheSlope) {
    struct Case {
        float beforeTheEdge;  // metres short of the pool's far edge, on the slope
        int late;             // frames the landing press comes after the running flip's
    };
    for (const Case c : {Case{0.8f, -1}, Case{0.8f, 0}, Case{0.8f, 3}, Case{0.4f, -1}, Case{0.4f, 0}, Case{0.4f, 3},
                         Case{0, -1}, Case{0, 0}, Case{0, 3}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.beforeTheEdge * 100) << " cm before the edge, landing press "
                                        << c.late << " frames late");
        engine::test::World world("level1");
        ScriptedPlayer player(world);
        world.Step();
        player.Choose("GetReadyDialog", ScriptedPlayer::Button::Upper);  // practice
        const auto* water = engine::GameObject::Find("Water");
        ASSERT_NE(water, nullptr);
        const float edge = water->transform().Position().x + water->GetComponent<engine::BoxCollider2D>()->Size().x / 2;
        Player& athlete = player.Athlete();
        athlete.ResetAtPosition(edge - 8, 0);
        ASSERT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::SwimStill; }, 30));

        player.Press(Key::D);
        ASSERT_TRUE(player.StepUntil([&] { return athlete.X() >= edge - c.beforeTheEdge; }, 600));
        EXPECT_EQ(athlete.State(), PlayerState::Walk) << "wading up the slope";
        player.Frontflip(true, ScriptedPlayer::FrontflipLand + c.late);
        EXPECT_EQ(athlete.State(), PlayerState::BackflipStand) << StateName(athlete.State());
        EXPECT_GT(athlete.X(), edge);
        EXPECT_GT(athlete.Y(), -0.1f) << "on the bank, not down the slope";
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
}  // namespace game::test
