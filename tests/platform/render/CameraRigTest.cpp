/*
 * Switches a camera rig between two cameras and checks where the main camera ends up. Each test
 * makes a World, then a Rig with one camera on and one off, and steps the world before it reads a
 * position. The blend is set to half a second, and the step lengths are chosen to land before,
 * inside or after it.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/RigCamera.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

struct Rig {
    engine::CameraRig* rig;
    engine::GameObject* follow;
    engine::GameObject* objective;

    Rig() {
        auto* main = engine::GameObject::Create("Main Camera");
        main->AddComponent<engine::Camera>();
        rig = main->AddComponent<engine::CameraRig>();
        rig->SetBlendTime(0.5f);
        follow = engine::GameObject::Create("Follow");
        follow->transform().SetPosition({0, 2, -20});
        follow->AddComponent<engine::RigCamera>();
        objective = engine::GameObject::Create("Objective LCamera");
        objective->transform().SetPosition({10, 4, -30});
        objective->AddComponent<engine::RigCamera>();
        // Starts switched off, so the rig has only the follow camera to take until a test turns
        // this one on.
        objective->SetActive(false);
    }
    Vector3 Position() const { return rig->transform().Position(); }
};

TEST(CameraRig, TakesTheFirstCameraAtOnceAndFollowsItsMoves) {
    engine::test::World world;
    Rig rig;
    world.Step();
    // Exact after one step despite the 0.5 s blend time: the first camera is taken without a
    // blend.
    EXPECT_EQ(rig.Position(), Vector3(0, 2, -20));
    rig.follow->transform().SetPosition({1, 2, -18});
    world.Step();
    EXPECT_EQ(rig.Position(), Vector3(1, 2, -18));
}

TEST(CameraRig, BlendsToTheCameraSwitchedOnLastAndBack) {
    engine::test::World world;
    Rig rig;
    world.Step();
    rig.objective->SetActive(true);
    world.Step(2);
    EXPECT_EQ(rig.rig->ActiveCamera(), rig.objective->GetComponent<engine::RigCamera>());
    const Vector3 early = rig.Position();
    EXPECT_GT(early.x, 0);
    EXPECT_LT(early.x, 10);
    // With the two steps above, this covers the whole 0.5 s blend, so the end position can be
    // compared exactly.
    world.StepSeconds(0.5f);
    EXPECT_EQ(rig.Position(), Vector3(10, 4, -30));
    EXPECT_FALSE(rig.rig->IsBlending());

    // Switching the objective camera off hands back to the follow camera, blending again.
    rig.objective->SetActive(false);
    world.Step(2);
    EXPECT_EQ(rig.rig->ActiveCamera(), rig.follow->GetComponent<engine::RigCamera>());
    EXPECT_GT(rig.Position().x, 0);
    world.StepSeconds(0.5f);
    EXPECT_EQ(rig.Position(), Vector3(0, 2, -20));
}

TEST(CameraRig, BlendsOnRealTimeWhileTimeIsStopped) {
    engine::test::World world;
    Rig rig;
    world.Step();
    engine::Time::SetTimeScale(0);
    rig.objective->SetActive(true);
    // 0.6 s outlasts the blend; counted in scaled time, which stands still here, the rig would not
    // have left x = 0.
    world.StepSeconds(0.6f);
    EXPECT_EQ(rig.Position(), Vector3(10, 4, -30));
    engine::Time::SetTimeScale(1);
}

TEST(CameraRig, ASwitchMidBlendStartsFromWhereTheCameraIs) {
    engine::test::World world;
    Rig rig;
    world.Step();
    rig.objective->SetActive(true);
    world.StepSeconds(0.25f);
    const Vector3 midway = rig.Position();
    rig.objective->SetActive(false);
    world.Step(2);
    // Heading back: one frame on from the midway point, no jump to either end.
    EXPECT_LT(rig.Position().x, midway.x);
    // A blend restarted from the objective camera would be near x = 10 and fail the check above; a
    // cut to the follow camera would be at 0 and fail this one.
    EXPECT_GT(rig.Position().x, midway.x - 1);
}

}  // namespace
