// What the athlete makes of what it touches, played on the course: a wall under the feet
// mid-trick, something moving that knocks it over, the balls, and the crashed ragdoll's
// bumps.
#include "player/TestCourse.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::GameObject;
using game::PlayerState;
using game::test::TestCourse;

namespace {

// Free play on the course, where no objective or lost life gets in the way.
game::Player& Freestyle(TestCourse& course) {
    course.player().SetFreestyle(true);
    course.player().SetAdvanced(true);
    return course.player();
}

// The impact sounds played since the last clear ("ImpactHit", "ImpactFall", "Boom").
std::vector<std::string> ImpactSounds() {
    std::vector<std::string> names;
    for (const auto& play : engine::Audio::Current().Silent()->Plays()) {
        if (!play.clip) continue;
        const std::string name = play.clip->Name().substr(std::string("sounds/").size());
        if (name.starts_with("Impact") || name == "Boom") names.push_back(name);
    }
    return names;
}
void ClearSounds() { engine::Audio::Current().Silent()->ClearPlays(); }

// Walks left from standing; the sounds heard from here on are the test's.
void WalkLeft(TestCourse& course) {
    auto& p = course.player();
    p.SetControllerLeft(true);
    p.MoveLeft();
    course.Step();
    ASSERT_EQ(p.State(), PlayerState::Walk);
    ClearSounds();
}

engine::Rigidbody2D& Pelvis(game::Player& athlete) {
    return *athlete.transform().Find("Ragdoll/LowerTorso")->gameObject().GetComponent<engine::Rigidbody2D>();
}

}  // namespace

// The course's east wall (its face at x 75, 4 high): a run to the left from its far side,
// a front flip whose landing pose meets the wall with both feet in the same step.
TEST(PlayerContacts, FeetMeetingAWallWithTheButtonHeldSpringOffItIntoOneChainedJump) {
    struct Case {
        const char* name;
        int level;
        bool held;
        float staminaAfter;
    };
    for (const Case& c : {Case{"held", 1, true, 10}, Case{"held with more stamina", 2, true, 20},
                          Case{"not held", 1, false, 30}}) {
        SCOPED_TRACE(c.name);
        TestCourse course;
        auto& p = Freestyle(course);
        p.SetPlayerLevel(c.level);
        course.StartAt(79.6f);
        p.SetToggleRun(true);
        p.SetControllerLeft(true);
        p.MoveLeft();
        course.Step(20);
        p.SetControllerLeft(false);
        course.PressActionAt({0, 14}, 19);  // take off, flip forward
        ASSERT_EQ(p.State(), PlayerState::Frontflip);
        p.SetControllerAction(c.held);
        p.Action();  // the landing pose, legs out toward the wall
        course.Step();
        ASSERT_EQ(p.State(), PlayerState::FrontflipLanding);
        ASSERT_TRUE(course.StepUntil([&] { return p.State() != PlayerState::FrontflipLanding; }, 30));
        p.SetControllerAction(false);
        if (!c.held) {
            EXPECT_FALSE(course.reports().landings.empty()) << "the feet on the wall are a landing";
            EXPECT_FALSE(p.ChainingTricks());
            EXPECT_EQ(p.Stamina(), c.staminaAfter);
            continue;
        }
        EXPECT_EQ(p.State(), PlayerState::FrontflipJump);
        EXPECT_TRUE(p.ChainingTricks());
        EXPECT_TRUE(course.reports().landings.empty()) << "a spring off the wall is no landing";
        EXPECT_EQ(p.Stamina(), c.staminaAfter) << "one jump, paid once";
        EXPECT_EQ(course.reports().stamina.size(), 1u);
        course.Step(10);
        EXPECT_EQ(p.State(), PlayerState::FrontflipJump);
        EXPECT_GT(Pelvis(p).Velocity().x, 0.5f) << "away from the wall";
    }
}

// A walking athlete is thrown into the ragdoll, without losing a life, by something that
// moves into it: a sliding obstacle, or the other athlete's flip. What stands still only
// stops it.
TEST(PlayerContacts, SomethingMovingKnocksTheWalkingAthleteDownWithoutCostingALife) {
    struct Case {
        const char* name;
        std::function<void(TestCourse&)> play;  // starts the athlete walking left, and what meets it
        bool knocked;
        const char* sound;
    };
    // A kinematic block tagged and layered as an obstacle, as tall as the athlete.
    const auto obstacle = [](float x, float speed) {
        GameObject* block = GameObject::Create("TallObstacle");
        block->SetTag("Obstacle");
        block->SetLayer(engine::Layers::NameToLayer("Obstacle"));
        block->transform().SetPosition({x, 0.9f, 0});
        auto* body = block->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        block->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 1.6f});
        body->SetVelocity({speed, 0});
    };
    const auto obstacleOvertakes = [&](TestCourse& course) {
        course.StartAt(TestCourse::FlatX);
        WalkLeft(course);
        obstacle(course.player().X() + 1.5f, -4);  // the walk's 2 m/s faster than the athlete
    };
    const auto walksIntoAStandingObstacle = [&](TestCourse& course) {
        course.StartAt(TestCourse::FlatX);
        WalkLeft(course);
        obstacle(course.player().X() - 1.5f, 0);
    };
    const auto otherAthleteFlipsIntoIt = [](TestCourse& course) {
        GameObject* site = GameObject::Create("Site");
        site->transform().SetPosition({-10, 0, 0});
        auto* two = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Models/Player2"), &site->transform())
                        ->GetComponent<game::Player>();
        two->SetFreestyle(true);
        two->SetAdvanced(true);
        two->SetSpawnPointAt(-6, 0);
        two->ResetPlayer();
        course.StartAt(1.5f);
        two->SetToggleRun(true);
        two->SetControllerRight(true);
        two->MoveRight();
        course.Step(20);
        two->SetControllerRight(false);
        two->Action();
        course.Step(20);
        WalkLeft(course);
        two->Action();  // flips forward, head first into the athlete
    };
    for (const Case& c : {Case{"sliding obstacle", obstacleOvertakes, true, "ImpactHit"},
                          Case{"other athlete's flip", otherAthleteFlipsIntoIt, true, "ImpactFall"},
                          Case{"standing obstacle", walksIntoAStandingObstacle, false, nullptr}}) {
        SCOPED_TRACE(c.name);
        TestCourse course;
        auto& p = Freestyle(course);
        c.play(course);
        const bool fell = course.StepUntil([&] { return p.State() == PlayerState::Ragdoll; }, 90);
        EXPECT_EQ(fell, c.knocked);
        EXPECT_EQ(p.Lives(), 3);
        EXPECT_TRUE(course.reports().lives.empty());
        if (c.knocked) {
            EXPECT_FALSE(p.Animating());
            ASSERT_FALSE(ImpactSounds().empty());
            EXPECT_EQ(ImpactSounds().front(), c.sound);
        } else {
            EXPECT_TRUE(p.Animating());
            EXPECT_TRUE(ImpactSounds().empty());
            EXPECT_TRUE(p.RecoveringEnabled()) << "touching an obstacle arms the recovery";
        }
    }
}

// The course's ball launcher (at x 62, 1 high) shoots its ball to the right 2 s after the
// start. It bounces off the athlete standing at x 64, and off its legs, torso and feet in a
// backflip timed to meet it; the athlete notices it neither time.
TEST(PlayerContacts, TheLaunchersBallBouncesOffTheAthleteUnnoticed) {
    struct Case {
        const char* name;
        int backflipAfter;  // frames after the start; -1: stands
    };
    for (const Case& c : {Case{"standing", -1}, Case{"backflip", 54}}) {
        SCOPED_TRACE(c.name);
        TestCourse course;
        auto& p = Freestyle(course);
        course.StartAt(64);
        ClearSounds();
        auto* ball = GameObject::Find("BallLauncher/Ball")->GetComponent<engine::Rigidbody2D>();
        bool ballMetAthlete = false;  // knocked off its flight short of the wall at x 74
        const auto watchBall = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                const engine::Vector2 before = ball->Velocity();
                course.Step();
                const bool flying = before.Magnitude() > 5 && ball->Position().x < 73;
                ballMetAthlete = ballMetAthlete || (flying && (ball->Velocity() - before).Magnitude() > 1);
            }
        };
        if (c.backflipAfter < 0) {
            watchBall(150);
            EXPECT_EQ(p.State(), PlayerState::Stand);
            EXPECT_TRUE(ImpactSounds().empty());
        } else {
            watchBall(c.backflipAfter);
            for (int press : {0, 30, 20, 17}) {
                watchBall(press);
                p.Action();
            }
            watchBall(60);
            EXPECT_EQ(p.State(), PlayerState::BackflipStand);
            ASSERT_EQ(course.reports().landings.size(), 1u) << "one landing: the feet on the ground";
            EXPECT_NE(course.reports().landings[0], game::PlayerResults::Dead);
            EXPECT_EQ(ImpactSounds(), std::vector<std::string>{"ImpactHit"}) << "the landing's";
        }
        EXPECT_TRUE(ballMetAthlete);
        EXPECT_EQ(p.Lives(), 3);
        EXPECT_FALSE(p.RecoveringEnabled());
    }
}

// A crashed ragdoll dropped flat from 3 m, twice: a dozen parts hit the ground within a few
// steps and bounce, but it makes at most one impact sound each half second.
TEST(PlayerContacts, TheCrashedRagdollSoundsAtMostOnceEachHalfSecond) {
    TestCourse course;
    auto& p = Freestyle(course);
    course.StartAt(TestCourse::FlatX);
    course.PressActionAt({0, 30, 35, 60}, 0);  // a backflip landed far too early
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Ragdoll; }, 90));
    course.Step(70);
    ClearSounds();
    course.reports().Clear();

    std::vector<float> drops;
    for (int drop = 0; drop < 2; ++drop) {
        drops.push_back(engine::Time::UnscaledTime());
        for (auto* part : p.transform().Find("Ragdoll")->gameObject().GetComponentsInChildren<engine::Rigidbody2D>()) {
            part->SetPosition(part->Position() + engine::Vector2{0, 3});
            part->SetVelocity({});
            part->SetAngularVelocity(0);
        }
        course.Step(90);
        ASSERT_EQ(p.State(), PlayerState::Ragdoll);
    }

    std::vector<float> impacts;  // a boom comes with a hit sound at the same moment
    for (const auto& play : engine::Audio::Current().Silent()->Plays())
        if (play.clip && play.clip->Name().starts_with("sounds/Impact")) impacts.push_back(play.time);
    ASSERT_GE(impacts.size(), 2u);
    EXPECT_GT(impacts.back(), drops[1]) << "the second drop is heard too";
    for (size_t i = 1; i < impacts.size(); ++i) EXPECT_GE(impacts[i] - impacts[i - 1], 0.5f) << "sound " << i;
    EXPECT_LE(course.reports().hardLandings.size(), impacts.size()) << "each hard landing comes with its sound";
}
