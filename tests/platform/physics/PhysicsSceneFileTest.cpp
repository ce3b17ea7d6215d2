/*
 * Loads physics from scene and settings files and checks what comes out in the running world. One
 * test steps through a full fixture scene; the others write small JSON files to a temporary assets
 * folder and load them. Between them they cover how bad fields are reported, when game code first
 * sees the colliders, and how project settings combine with those of a scene. The assets folder
 * has to be in place before a World is made with a scene name, since that loads the scene.
 */
#include "PhysicsTestKit.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/SliderJoint2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

const fs::path Fixtures = test::TestsDir() / "platform/physics/fixtures";

TEST(PhysicsSceneFile, DeclaresBodiesCollidersJointsAndSettings) {
    AssetsAt assets(Fixtures);
    World world("physics_course");
    // The distances below follow from the step length: 30 steps at 3 m/s give 1.5 m when a step is
    // 1/60 s.
    Time::SetFixedDeltaTime(World::FrameTime);
    const int player = Layers::NameToLayer("Player");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, player));
    EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, -9.81f}));

    auto* athlete = world.Find<Rigidbody2D>("Athlete");
    ASSERT_NE(athlete, nullptr);
    // The body is loaded switched off, and its circle collider disabled, so both flags must come
    // through from the file.
    EXPECT_FALSE(athlete->Simulated());
    EXPECT_TRUE(athlete->FreezeRotation());
    EXPECT_FLOAT_EQ(athlete->Mass(), 2.5f);
    EXPECT_FALSE(world.Find<CircleCollider2D>("Athlete")->Enabled());

    auto* hip = GameObject::Find("Athlete/Ragdoll/Pelvis")->GetComponent<HingeJoint2D>();
    ASSERT_TRUE(hip->IsCreated()) << "made once the later thigh existed";
    EXPECT_EQ(hip->ConnectedBody(), GameObject::Find("Athlete/Ragdoll/Thigh")->GetComponent<Rigidbody2D>());
    EXPECT_EQ(hip->Limits().min, -30);
    EXPECT_EQ(hip->Limits().max, 150);
    EXPECT_NEAR(hip->JointAngle(), 0, 1e-4f);

    EXPECT_GE(world.Find<PolygonCollider2D>("Ramp")->PieceCount(), 2);

    auto* elevator = world.Find<Rigidbody2D>("Elevator");
    auto* slider = world.Find<SliderJoint2D>("Elevator");
    world.Step(30);
    EXPECT_NEAR(slider->JointTranslation(), 1.5f, 0.05f) << "3 m/s up along its y axis";
    EXPECT_NEAR(elevator->Position().y, 1.5f, 0.05f);
    EXPECT_NEAR(elevator->Position().x, 10, 1e-3f);
    // Ninety steps at 3 m/s would reach 4.5 m, so a reading of 4 shows that the limit stopped the
    // elevator and not the end of the run.
    world.Step(60);
    EXPECT_NEAR(slider->JointTranslation(), 4, 0.05f) << "held at the upper limit";

    auto* grabbed = world.Find<Rigidbody2D>("Grab");
    EXPECT_NEAR(grabbed->Position().y, 3, 0.1f) << "pulled to the target and held against gravity";
}

TEST(PhysicsSceneFile, BadPhysicsFieldsFailTheLoadWithTheirPath) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("physics-scenes-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    AssetsAt assets(dir);
    struct Case {
        const char* component;
        const char* path;
    };
    // The path ends at the component when its values can be read but don't work together or aren't
    // allowed, and goes on to the field when the field itself can't be read. The first polygon
    // crosses itself: the edges (0, 0)-(1, 1) and (1, 0)-(0, 1) meet at (0.5, 0.5). The second has
    // too few points to enclose an area.
    const Case cases[] = {
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]})", "/objects/0/components/0"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1]]})", "/objects/0/components/0"},
        {R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "/objects/0/components/0/bodyType"},
        {R"({"type": "Rigidbody2D", "mass": 0})", "/objects/0/components/0"},
        {R"({"type": "Rigidbody2D", "sleepMode": "Dozing"})", "/objects/0/components/0/sleepMode"},
        {R"({"type": "CapsuleCollider2D", "direction": "Diagonal"})", "/objects/0/components/0/direction"},
        {R"({"type": "HingeJoint2D", "connectedBody": {"ref": "Nowhere"}})", "/objects/0/components/0/connectedBody"},
    };
    for (const Case& c : cases) {
        {
            // The inner block closes the stream, so the whole file is on disk before LoadScene
            // reads it. Each case overwrites the same bad.json.
            std::ofstream file(dir / "scenes" / "bad.json");
            file << R"({"objects": [{"name": "Thing", "components": [)" << c.component << "]}]}";
        }
        World world;
        try {
            SceneManager::LoadScene("bad");
            // Reached only if the load didn't throw. Without it, a bad field that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << "loaded " << c.component;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("scenes/bad.json: ") + c.path), std::string::npos)
                << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Casts down from its place when it is created.
class GroundProbe : public Component {
public:
    // Static, so that the test can read the result without finding the component in the scene.
    static inline bool hit = false;
    // The result is taken once, at creation. From (0, 2) the ray meets the ground's top at y = 0.5
    // after 1.5, well within its length of 5.
    void Awake() override { hit = static_cast<bool>(Physics2D::Raycast(transform().Position(), {0, -1}, 5)); }
};
// Lets the scene file create the component by its type name.
ENGINE_REGISTER_COMPONENT(GroundProbe);

TEST(PhysicsSceneFile, GameCodeCreatedBeforeTheGroundInTheFileAlreadySeesIt) {
    TempAssets assets;
    // The probe is listed before the ground on purpose: the ray hits only if the ground's collider
    // is already in the world when the probe's Awake runs.
    assets.Write("scenes/probe.json", R"({"objects": [
      {"name": "Probe", "position": [0, 2], "components": [{"type": "GroundProbe"}]},
      {"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [10, 1]}]}]})");
    // The flag outlives a world, so a hit left from an earlier run would hide a miss.
    GroundProbe::hit = false;
    World world("probe");
    EXPECT_TRUE(GroundProbe::hit);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Single values and pairs combine differently: the scene's gravity of -9 replaces the project's
// -5, while its Player/Obstacle pair is added to the project's Player/Player pair.
TEST(PhysicsSceneFile, ScenesStartFromTheProjectSettingsAndAddTheirOwnIgnoredPairs) {
    TempAssets assets;
    assets.Write("settings/physics.json", R"({"ignoreLayerCollisions": [["Player", "Player"]], "gravity": [0, -5]})");
    assets.Write("scenes/plain.json", R"({"objects": []})");
    assets.Write("scenes/own.json", R"({"settings": {"physics": {"ignoreLayerCollisions": [["Player", "Obstacle"]], "gravity": [0, -9]}}, "objects": []})");
    const int player = Layers::NameToLayer("Player"), obstacle = Layers::NameToLayer("Obstacle");
    World world("plain");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, player));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(player, obstacle));
    EXPECT_FLOAT_EQ(Physics2D::Gravity().y, -5);
    SceneManager::LoadScene("own");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, player));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, obstacle));
    EXPECT_FLOAT_EQ(Physics2D::Gravity().y, -9);
}

TEST(PhysicsSceneFile, WhatTheProjectSettingsCannotReadIsNamedOnceAndDroppedAndScenesStillLoad) {
    TempAssets assets;
    assets.Write("settings/physics.json", R"({"gravity": "down", "positionIterations": 3,
      "ignoreLayerCollisions": [["Player", "Nope"], ["Player", "Player"]]})");
    assets.Write("scenes/plain.json", R"({"objects": []})");
    // Must exist before the World, whose scene load already reports the bad settings.
    LogCapture errors(LogLevel::Error);
    World world("plain");
    // The second load reads the same settings, yet the list below holds each message once.
    SceneManager::LoadScene("plain");
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"settings/physics.json: /gravity: expected [x, y]",
                                                "settings/physics.json: /ignoreLayerCollisions/0: expected two layer names, got [\"Player\",\"Nope\"]"}));
    // Only the unreadable parts are dropped: gravity falls back to its default, while the
    // iterations and the second pair from the same file still apply.
    EXPECT_FLOAT_EQ(Physics2D::Gravity().y, PhysicsWorld::DefaultGravityY);
    EXPECT_EQ(PhysicsWorld::Current()->PositionIterations(), 3);
    const int player = Layers::NameToLayer("Player");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, player));
}

}  // namespace
}  // namespace engine::test
