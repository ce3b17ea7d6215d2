// A trick starts from the athlete's stance alone: nothing of an earlier trick's ragdoll
// carries into the next one.
#include "player/TestCourse.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <vector>

using game::PlayerState;
using game::test::TestCourse;

namespace {

// The pelvis's height over the first steps of a crouch from standing on flat ground.
std::vector<float> PelvisThroughTheCrouch(TestCourse& course) {
    course.StartAt(TestCourse::FlatX);
    course.Step(60);
    const engine::Rigidbody2D* pelvis = nullptr;
    for (auto* body : course.player().gameObject().GetComponentsInChildren<engine::Rigidbody2D>(true))
        if (body->gameObject().Name() == "LowerTorso") pelvis = body;
    std::vector<float> heights;
    course.PressAction();
    for (int step = 0; step < 12; ++step) {
        heights.push_back(pelvis->Position().y);
        course.Step();
    }
    EXPECT_EQ(course.player().State(), PlayerState::BackflipChair);
    return heights;
}

TEST(PlayerTrickRestart, ACrouchAfterALandedBackflipMovesAsTheFirstOne) {
    std::vector<float> fresh, again;
    {
        TestCourse course;
        fresh = PelvisThroughTheCrouch(course);
    }
    {
        TestCourse course;
        course.StartAt(TestCourse::FlatX);
        course.PressActionAt({0, 30, 50, 67}, 120);  // a standing backflip, landed and held
        ASSERT_EQ(course.player().State(), PlayerState::BackflipStand);
        again = PelvisThroughTheCrouch(course);
    }

    ASSERT_EQ(again.size(), fresh.size());
    for (size_t step = 0; step < fresh.size(); ++step) EXPECT_NEAR(again[step], fresh[step], 1e-4f) << "step " << step;
}

}  // namespace
