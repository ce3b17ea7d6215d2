#include "level/BallLauncher.h"
#include "level/Elevator.h"
#include "level/GameObjective.h"
#include "level/LevelTestKit.h"
#include "level/TQLGameObject.h"

#include "platform/anim/Animator.h"
#include "platform/app/Screen.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/RigCamera.h"
#include "support/LogCapture.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using game::GameObjective;
using game::test::LevelTestKit;

namespace {

GameObject* Spawn(const std::string& path, engine::Vector2 at = {}) {
    const engine::Prefab* prefab = engine::Resources::Load<engine::Prefab>(path);
    // A prefab that does not load gives null, so the load test can report its path instead of
    // crashing on it.
    return prefab ? engine::Instantiate(prefab, engine::Vector3{at.x, at.y, 0}, 0) : nullptr;
}

TEST(LevelPrefabs, EveryOneLoadsCleanly) {
    engine::test::World world;
    engine::test::LogCapture problems;
    for (const char* path : {"Level/Objective", "Level/ObjectiveChained", "Level/Elevator", "Level/SideElevator",
                             "Level/BallLauncher", "Level/Crate"})
        EXPECT_NE(Spawn(path), nullptr) << path;
    world.Step(3);
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
}

TEST(LevelPrefabs, ObjectivesHaveTheirAreasGuidesAndCameras) {
    engine::test::World world;
    struct Case {
        const char* path;
        size_t guides;
        float chainX;  // 0: no chain area
        float finishX;
        float chainVelocityX;
    };
    for (const Case& c : {Case{"Level/Objective", 2, 0, 6, 0}, Case{"Level/ObjectiveChained", 3, 6, 12, 4}}) {
        GameObject* root = Spawn(c.path, {100, 0});
        auto* objective = root->GetComponent<GameObjective>();
        GameObject* athlete = LevelTestKit::Athlete("Player", "Player");
        ASSERT_NE(objective, nullptr) << c.path;
        EXPECT_EQ(objective->Nodes().size(), c.guides) << c.path;
        EXPECT_FALSE(objective->Beginner()) << c.path << ": a scene adds a \"Normal\" child for beginner play";
        EXPECT_NE(objective->Marker()->GetComponent<engine::Animator>(), nullptr) << c.path;

        struct Spot {
            float x;
            bool start, chain, finish;
        };
        // Offsets count from the root at x 100. With chainX 0 the second spot is the start spot
        // again and expects start, not chain; with chainX 6 it becomes {6, false, true, false}.
        // The last spot, 3, lies between the areas and must touch none of them.
        for (const Spot& s : {Spot{0, true, false, false}, Spot{c.chainX, c.chainX == 0, c.chainX != 0, false},
                              Spot{c.finishX, false, false, true}, Spot{3, false, false, false}}) {
            LevelTestKit::Place(athlete, {100 + s.x, 0});
            // Contacts come from physics steps, so asking right after the teleport could still
            // answer for the previous spot.
            world.Step(LevelTestKit::StepsToSettle);
            EXPECT_EQ(objective->StartContactingPlayer(*athlete), s.start) << c.path << " at " << s.x;
            EXPECT_EQ(objective->ChainContactingPlayerBeginner(*athlete), s.chain) << c.path << " at " << s.x;
            EXPECT_EQ(objective->FinishContactingPlayer(*athlete), s.finish) << c.path << " at " << s.x;
            if (s.chain) {
                EXPECT_EQ(objective->GetChainVelocityX(*athlete), c.chainVelocityX) << c.path;
            }
        }
        GameObject* start = &root->transform().Find("ObjectiveStart")->gameObject();
        EXPECT_EQ(start->Tag(), "ObjectiveStart");

        // The orientation is global to the process, so the override is taken back below before the
        // next case runs.
        engine::Screen::SetOrientationOverride(engine::ScreenOrientation::LandscapeLeft);
        EXPECT_NE(objective->Camera(), nullptr) << c.path;
        engine::Screen::SetOrientationOverride(engine::ScreenOrientation::Portrait);
        EXPECT_NE(objective->Camera(), nullptr) << c.path;
        engine::Screen::ResetOverrides();
        // The next case spawns at the same x 100, so this objective and athlete must be gone first
        // or both sets would overlap there.
        GameObject::Destroy(root);
        GameObject::Destroy(athlete);
        world.Step();
    }
}

TEST(LevelPrefabs, ObjectiveMarkerEasesBetweenNormalAndSmall) {
    engine::test::World world;
    auto* objective = Spawn("Level/Objective")->GetComponent<GameObjective>();
    auto* animator = objective->Marker()->GetComponent<engine::Animator>();
    engine::Transform* icon = objective->Marker()->transform().Find("Icon");
    world.Step();
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);

    objective->SetMarkerSmall();
    world.StepSeconds(0.2f);
    // The ease lasts half a second, so 0.2 s covers 0.2 / 0.5 = 0.4 of the way from 0 to 1.
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.4f, 0.04f);
    objective->SetMarkerNormal();
    world.StepSeconds(0.2f);
    // Going from 0.4 to 0, 60% is left after 0.2 s: 0.4 * 0.6 = 0.24. An ease that started from 1
    // again would give 0.6.
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.24f, 0.04f) << "eases back from the weight it reached";
    world.StepSeconds(0.35f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0) << "a fresh half second, ending on the target";

    objective->SetMarkerSmall();
    world.StepSeconds(0.6f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    EXPECT_NEAR(icon->LocalScale().x, 0.45f, 1e-3f) << "the small marker shows smaller";
    objective->ResetObjective();
    world.StepSeconds(0.6f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0) << "a reset eases the marker back to normal";
}

TEST(LevelPrefabs, CarryTheTagsAndMarksTheAthleteReads) {
    engine::test::World world;
    GameObject* elevator = Spawn("Level/Elevator");
    GameObject* area = &elevator->transform().Find("Area")->gameObject();
    EXPECT_EQ(area->Tag(), "Elevator");
    EXPECT_TRUE(area->GetComponent<engine::Collider2D>()->IsTrigger());
    // Whatever touches the area meets the tagged child, so the Elevator must be reachable by
    // searching up from there.
    EXPECT_NE(area->GetComponentInParent<game::Elevator>(), nullptr);
    EXPECT_TRUE(elevator->GetComponent<game::TQLGameObject>()->isPlayerWalcable);
    EXPECT_FALSE(Spawn("Level/Crate")->GetComponent<game::TQLGameObject>()->isPlayerWalcable);
    GameObject* ball = &Spawn("Level/BallLauncher")->transform().Find("Ball")->gameObject();
    EXPECT_EQ(ball->Tag(), "Ball");
}

}  // namespace
