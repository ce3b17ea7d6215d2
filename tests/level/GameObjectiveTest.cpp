/*
 * Builds objectives out of named child objects and checks how the component reads them, which
 * colliders count in its areas, and how its state drives markers and guides. The component takes
 * its layout from the children when it is added, so the tests create the children first and then
 * call AddComponent. Contacts are read from the physics world, so an athlete is placed and the
 * world stepped before an area is asked. Chain areas carry a used state, which
 * ChainContactingPlayer changes and which becoming current or a reset clears. The free tests build
 * incomplete layouts to show what happens when parts are absent.
 */
#include "level/GameObjective.h"
#include "level/LevelTestKit.h"

#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/physics/PolygonCollider2D.h"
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

// Start area at x 0, chain areas a at 10, b at 20 and c at 11.5 (overlapping a between
// 10.5 and 11), finish at 40; three chain guides, a beginner node, chain velocities.
class ObjectiveTest : public ::testing::Test {
protected:
    ObjectiveTest() {
        root = GameObject::Create("Objective");
        root->transform().SetPosition({0, 0, 0});
        marker = LevelTestKit::Child(root, "Marker");
        arrow = LevelTestKit::Child(root, "Arrow");
        // Guides belong to chain areas by order: the first to a, the second to b and the third to
        // c.
        for (int i = 0; i < 3; ++i) chainGuides.push_back(LevelTestKit::Child(root, "ChainArea" + std::to_string(i + 1)));
        landing = LevelTestKit::Child(root, "LandL");
        Area("ObjectiveStart", 0);
        Area("ObjectiveChain_a", 10);
        Area("ObjectiveChain_b", 20);
        Area("ObjectiveChain_c", 11.5f);
        Area("ObjectiveFinish", 40);
        normal = LevelTestKit::Child(root, "Normal", {1, 2, 0});
        normal->transform().SetLocalScale({-1, 1, 1});
        // The scales are data, not sizes: x, y and z hold the velocity for areas a, b and c.
        // Together the two children give a (4, 7), b (5, 0) and c (6, 9).
        LevelTestKit::Child(root, "VelocityX")->transform().SetLocalScale({4, 5, 6});
        LevelTestKit::Child(root, "VelocityY")->transform().SetLocalScale({7, 0, 9});
        // Added after all the children, because the component looks them up by name at this point.
        objective = root->AddComponent<GameObjective>();
        athlete = LevelTestKit::Athlete("Player", "Player");
        world.Step();
    }

    void Area(const std::string& name, float x) { LevelTestKit::AddArea(LevelTestKit::Child(root, name, {x, 0, 0})); }

    // Moves the athlete and steps until the contacts have caught up; without the steps an area
    // would still answer for the old place.
    void AthleteAt(float x) {
        LevelTestKit::Place(athlete, {x, 0});
        world.Step(LevelTestKit::StepsToSettle);
    }

    // One flag for each node in the order of Nodes(): the arrow, the three chain guides and the
    // landing guide. The marker is not among them.
    std::vector<bool> GuidesShown() const {
        std::vector<bool> shown;
        for (const auto& node : objective->Nodes()) shown.push_back(node->ActiveSelf());
        return shown;
    }

    engine::test::World world;
    GameObject* root;
    GameObject* marker;
    GameObject* arrow;
    std::vector<GameObject*> chainGuides;
    GameObject* landing;
    GameObject* normal;
    GameObjective* objective;
    GameObject* athlete;
};

TEST_F(ObjectiveTest, ReadsItsPartsFromTheChildrensNames) {
    // The order matters here, since the comparison goes index by index.
    const std::vector<GameObject*> guides{arrow, chainGuides[0], chainGuides[1], chainGuides[2], landing};
    ASSERT_EQ(objective->Nodes().size(), guides.size());
    for (size_t i = 0; i < guides.size(); ++i) EXPECT_EQ(objective->Nodes()[i].Get(), guides[i]) << i;
    EXPECT_EQ(objective->Marker(), marker);
    EXPECT_EQ(objective->NormalNode(), &normal->transform());
    EXPECT_TRUE(objective->Beginner()) << "a \"Normal\" child marks a beginner objective";
    EXPECT_TRUE(objective->Advanced());
    EXPECT_EQ(root->transform().Find("VelocityX"), nullptr) << "velocity children are removed";
    EXPECT_EQ(root->transform().Find("VelocityY"), nullptr);
}

TEST(Objective, WithoutNormalChildIsNotBeginnerAndHasNoChainVelocities) {
    engine::test::World world;
    GameObject* root = GameObject::Create("Objective");
    LevelTestKit::Child(root, "Marker");
    LevelTestKit::AddArea(LevelTestKit::Child(root, "ObjectiveStart"));
    LevelTestKit::AddArea(LevelTestKit::Child(root, "ObjectiveFinish", {5, 0, 0}));
    // A name without a number works as a guide too, and one guide is enough for the single chain
    // area.
    LevelTestKit::Child(root, "ChainArea");
    LevelTestKit::AddArea(LevelTestKit::Child(root, "ObjectiveChain_a", {10, 0, 0}));
    auto* objective = root->AddComponent<GameObjective>();
    GameObject* athlete = LevelTestKit::Athlete("Player", "Player");
    LevelTestKit::Place(athlete, {10, 0});
    world.Step(LevelTestKit::StepsToSettle);

    EXPECT_FALSE(objective->Beginner());
    EXPECT_EQ(objective->NormalNode(), nullptr);
    // The beginner query answers for the touched area although this objective is not a beginner
    // one. So the zero velocities below come from the absent velocity children and not from a
    // missed contact.
    EXPECT_TRUE(objective->ChainContactingPlayerBeginner(*athlete));
    EXPECT_EQ(objective->GetChainVelocityX(*athlete), 0);
    EXPECT_EQ(objective->GetChainVelocityY(*athlete), 0);
}

TEST_F(ObjectiveTest, AreasCountOnlyTheAskingAthletesColliders) {
    GameObject* other = LevelTestKit::Athlete("Player2", "Player2");
    GameObject* ball = LevelTestKit::Prop("Ball", "Ball");
    GameObject* crate = LevelTestKit::Prop("Crate", "Untagged", 0.5f);
    struct Case {
        const char* what;
        GameObject* inArea;
        bool counts;
    };
    // The asking athlete stays the same in all rows; what changes is the object standing in the
    // area. Only the first row may give true, and only for the area it stands in: start at 0,
    // finish at 40.
    for (const Case& c : {Case{"this athlete", athlete, true}, Case{"the other athlete", other, false},
                          Case{"a ball", ball, false}, Case{"a prop", crate, false}}) {
        for (float x : {0.0f, 40.0f}) {
            LevelTestKit::Place(c.inArea, {x, 0});
            world.Step(LevelTestKit::StepsToSettle);
            EXPECT_EQ(objective->StartContactingPlayer(*athlete), c.counts && x == 0) << c.what << " at " << x;
            EXPECT_EQ(objective->FinishContactingPlayer(*athlete), c.counts && x == 40) << c.what << " at " << x;
        }
        // Cleared away before the next row, or an athlete left in the finish area would make the
        // following rows true.
        LevelTestKit::Place(c.inArea, {500, 600});
    }
    LevelTestKit::Place(other, {10, 0});
    world.Step(LevelTestKit::StepsToSettle);
    EXPECT_FALSE(objective->ChainContactingPlayerBeginner(*athlete));
    EXPECT_FALSE(objective->ChainContactingPlayer(*athlete)) << "the other athlete uses no chain area of this one";
    // The refused queries above must not have used the area up, so it is still free for the
    // athlete who stands in it.
    EXPECT_TRUE(objective->ChainContactingPlayer(*other));
}

TEST_F(ObjectiveTest, RagdollPartsUnderTheAthleteCount) {
    // With the main body switched off, its own collider touches nothing and only the ragdoll part
    // can make the contact.
    athlete->GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
    LevelTestKit::RagdollPart(athlete)->SetSimulated(true);
    LevelTestKit::Place(athlete, {0, -1});  // the ragdoll part sits 1 above the athlete's origin
    world.Step(LevelTestKit::StepsToSettle);
    EXPECT_TRUE(objective->StartContactingPlayer(*athlete));

    LevelTestKit::RagdollPart(athlete)->SetSimulated(false);
    world.Step(LevelTestKit::StepsToSettle);
    EXPECT_FALSE(objective->StartContactingPlayer(*athlete)) << "colliders of a body that is not simulated touch nothing";
}

// ChainContactingPlayer both asks and consumes: a true result marks one touched area as used and
// hides its guide. ChainContactingPlayerBeginner only asks, so it can be repeated without changing
// the answer.
TEST_F(ObjectiveTest, EachChainAreaIsUsedOncePerTrick) {
    objective->SetCurrent(true);
    AthleteAt(10);  // area a only
    EXPECT_TRUE(objective->ChainContactingPlayer(*athlete));
    EXPECT_FALSE(chainGuides[0]->ActiveSelf()) << "a used chain area hides its guide";

    // Area a reaches from 9 to 11 and c from 10.5 to 12.5, so 10.75 lies in both. Since a was used
    // above, the next successful call has to pick c.
    AthleteAt(10.75f);  // areas a and c
    EXPECT_TRUE(objective->ChainContactingPlayerBeginner(*athlete));
    EXPECT_TRUE(objective->ChainContactingPlayerBeginner(*athlete)) << "the beginner test uses nothing";
    EXPECT_TRUE(chainGuides[2]->ActiveSelf());
    EXPECT_TRUE(objective->ChainContactingPlayer(*athlete)) << "c is still free";
    EXPECT_FALSE(chainGuides[2]->ActiveSelf());
    // Area b is not touched here, so its guide must stay.
    EXPECT_TRUE(chainGuides[1]->ActiveSelf());
    EXPECT_FALSE(objective->ChainContactingPlayer(*athlete)) << "both touched areas are used now";
    EXPECT_FALSE(objective->ChainContactingPlayerBeginner(*athlete));

    // Using up a and c leaves b free, so the move to 20 succeeds once more.
    AthleteAt(20);
    EXPECT_TRUE(objective->ChainContactingPlayer(*athlete));
    AthleteAt(30);
    EXPECT_FALSE(objective->ChainContactingPlayer(*athlete)) << "no chain area there";
}

TEST_F(ObjectiveTest, ChainVelocityIsTheFirstTouchedAreasWhetherUsedOrNot) {
    struct Case {
        float x;
        float vx, vy;
    };
    // The place decides, not the used state. At 10.75 both a and c are touched and both were used
    // by earlier rows, yet the answer is still (4, 7), because a comes first. At 20 the vertical 0
    // is the value set for b, while at 30 both zeros mean that no area is touched.
    for (const Case& c : {Case{10, 4, 7}, Case{20, 5, 0}, Case{12, 6, 9}, Case{10.75f, 4, 7}, Case{30, 0, 0}}) {
        AthleteAt(c.x);
        // Called for its side effect: it uses up the touched area, so the velocities below are
        // read from a used one.
        objective->ChainContactingPlayer(*athlete);
        EXPECT_EQ(objective->GetChainVelocityX(*athlete), c.vx) << c.x;
        EXPECT_EQ(objective->GetChainVelocityY(*athlete), c.vy) << c.x;
    }
}

TEST_F(ObjectiveTest, UsedChainAreasStayUsedUntilCurrentOrReset) {
    objective->SetCurrent(true);
    AthleteAt(20);
    ASSERT_TRUE(objective->ChainContactingPlayer(*athlete));
    objective->SetCurrent(false);
    // The athlete has not moved off area b, so false can only mean that the area still counts as
    // used.
    EXPECT_FALSE(objective->ChainContactingPlayerBeginner(*athlete)) << "dropping keeps the used areas used";

    objective->SetCurrent(true);
    EXPECT_TRUE(objective->ChainContactingPlayer(*athlete)) << "becoming current frees them";
    // The call before this has used the area again, which gives the reset something to free. The
    // reset also leaves the objective not current, so the query that follows shows that chain
    // areas answer without it.
    objective->ResetObjective();
    EXPECT_TRUE(objective->ChainContactingPlayer(*athlete)) << "a reset frees them";
}

TEST_F(ObjectiveTest, CurrentShowsTheGuidesAndDroppingHidesThemAndTheAcceptance) {
    // The guides are hidden and both check flags raised beforehand, so the expectations below show
    // what SetCurrent(true) changes and not what was already the case.
    for (const auto& node : objective->Nodes()) node->SetActive(false);
    objective->SetCheckStartContactingPlayer(true);
    objective->SetCheckChainContactingPlayer(true);
    objective->SetCurrent(true);
    EXPECT_TRUE(objective->Current());
    EXPECT_EQ(GuidesShown(), std::vector<bool>(5, true));
    EXPECT_FALSE(objective->CheckStartContactingPlayer());
    EXPECT_FALSE(objective->CheckChainContactingPlayer());

    // Both acceptances are set while the objective is current, so that dropping it has something
    // to clear.
    objective->SetStartAccepted(true);
    objective->SetFinishAccepted(true);
    objective->SetCurrent(false);
    EXPECT_FALSE(objective->Current());
    EXPECT_EQ(GuidesShown(), std::vector<bool>(5, false));
    EXPECT_FALSE(objective->StartAccepted());
    EXPECT_FALSE(objective->FinishAccepted());
    EXPECT_TRUE(marker->ActiveSelf()) << "the marker is not a guide";
}

// Completion is stronger than being current: it hides the marker and the guides, and a later
// SetCurrent(true) is ignored. Taking the completed flag back changes the flag only and leaves the
// objects hidden.
TEST_F(ObjectiveTest, CompletedObjectiveHidesEverythingAndCannotBecomeCurrent) {
    objective->SetCurrent(true);
    objective->SetCompleted(true);
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(GuidesShown(), std::vector<bool>(5, false));

    objective->SetCurrent(true);
    EXPECT_FALSE(objective->Current());
    EXPECT_EQ(GuidesShown(), std::vector<bool>(5, false));

    objective->SetCompleted(false);
    EXPECT_FALSE(marker->ActiveSelf()) << "clearing the flag shows nothing again";
    EXPECT_EQ(GuidesShown(), std::vector<bool>(5, false));
}

TEST_F(ObjectiveTest, ResetClearsTheStateAndOnlyTheHiddenMarkerFormShowsTheMarker) {
    // The state is raised before the reset so that cleared values can be told from initial ones.
    // SetCompleted comes last, because it hides the marker whose visibility is checked afterwards.
    objective->SetCurrent(true);
    objective->SetStartAccepted(true);
    objective->SetCheckStartContactingPlayer(true);
    objective->SetCheckChainContactingPlayer(true);
    objective->SetCompleted(true);

    objective->ResetObjective();
    EXPECT_FALSE(objective->Completed());
    EXPECT_FALSE(objective->Current());
    EXPECT_FALSE(objective->StartAccepted());
    EXPECT_FALSE(objective->FinishAccepted());
    EXPECT_FALSE(objective->CheckStartContactingPlayer());
    EXPECT_FALSE(objective->CheckChainContactingPlayer());
    EXPECT_FALSE(marker->ActiveSelf()) << "a plain reset leaves a hidden marker hidden";

    // The argument says whether the marker ends up hidden, so false shows it and true hides it.
    objective->ResetWithMarkerHidden(false);
    EXPECT_TRUE(marker->ActiveSelf());
    objective->ResetWithMarkerHidden(true);
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST(Objective, ResetFreesEveryChainAreaEvenOneWithoutItsGuide) {
    engine::test::World world;
    // The capture has to exist before the component is added, since the layout errors are logged
    // during AddComponent.
    engine::test::LogCapture errors(engine::LogLevel::Error);
    GameObject* root = GameObject::Create("Objective");
    LevelTestKit::Child(root, "Marker");
    LevelTestKit::AddArea(LevelTestKit::Child(root, "ObjectiveStart"));
    LevelTestKit::AddArea(LevelTestKit::Child(root, "ObjectiveFinish", {5, 0, 0}));
    // One guide for two chain areas: a gets it and b goes without, which is logged as a single
    // error.
    LevelTestKit::Child(root, "ChainArea");
    LevelTestKit::AddArea(LevelTestKit::Child(root, "ObjectiveChain_a", {10, 0, 0}));
    LevelTestKit::AddArea(LevelTestKit::Child(root, "ObjectiveChain_b", {20, 0, 0}));
    auto* objective = root->AddComponent<GameObjective>();
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("chain area b has no \"ChainArea\" guide"), std::string::npos) << errors.lines[0];

    GameObject* athlete = LevelTestKit::Athlete("Player", "Player");
    LevelTestKit::Place(athlete, {20, 0});
    world.Step(LevelTestKit::StepsToSettle);
    // Area b is marked as used although it has no guide to hide, so the used state cannot be read
    // off the guides.
    ASSERT_TRUE(objective->ChainContactingPlayer(*athlete));
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs one common type.
    for (auto free : {+[](GameObjective* o) { o->ResetObjective(); }, +[](GameObjective* o) { o->SetCurrent(true); }}) {
        free(objective);
        EXPECT_TRUE(objective->ChainContactingPlayer(*athlete));
        // The second call fails because the first used the area again. That also leaves it used
        // for the next round, where SetCurrent(true) has to free it.
        EXPECT_FALSE(objective->ChainContactingPlayer(*athlete));
    }
}

TEST(Objective, BrokenLayoutIsLoggedAndItsTestsFindNothing) {
    engine::test::World world;
    engine::test::LogCapture errors(engine::LogLevel::Error);
    GameObject* root = GameObject::Create("Bare");
    // Three guides are the most an objective takes, so a fourth one is an error. Together with the
    // absent marker, start and finish that makes the four lines expected.
    for (int i = 0; i < 4; ++i) LevelTestKit::Child(root, "ChainArea");
    auto* objective = root->AddComponent<GameObjective>();
    EXPECT_EQ(errors.lines.size(), 4u) << "no marker, start, finish; too many chain guides";

    GameObject* athlete = LevelTestKit::Athlete("Player", "Player");
    LevelTestKit::Place(athlete, {0, 0});
    world.Step(LevelTestKit::StepsToSettle);
    EXPECT_FALSE(objective->StartContactingPlayer(*athlete));
    EXPECT_FALSE(objective->FinishContactingPlayer(*athlete));
    EXPECT_FALSE(objective->ChainContactingPlayer(*athlete));
    // These calls would touch the marker, which does not exist here; the test only asks that they
    // get through without one.
    objective->ResetWithMarkerHidden(false);
    objective->SetMarkerSmall();
    objective->SetCompleted(true);
    // There is no child for either camera, so the answer is null.
    EXPECT_EQ(objective->Camera(), nullptr);
}

TEST(Objective, StartAndFinishWithoutPolygonGetOne) {
    engine::test::World world;
    GameObject* root = GameObject::Create("Objective");
    LevelTestKit::Child(root, "Marker");
    // Created without AddArea, so a polygon found on these children must have been added by the
    // objective. No step lies between, so it has to be there as soon as AddComponent returns.
    GameObject* start = LevelTestKit::Child(root, "ObjectiveStart");
    GameObject* finish = LevelTestKit::Child(root, "ObjectiveFinish");
    root->AddComponent<GameObjective>();
    EXPECT_NE(start->GetComponent<engine::PolygonCollider2D>(), nullptr);
    EXPECT_NE(finish->GetComponent<engine::PolygonCollider2D>(), nullptr);
}

TEST(Objective, CameraFollowsTheOrientationAndSwitchesTheOtherOneOff) {
    engine::test::World world;
    GameObject* root = GameObject::Create("Objective");
    GameObject* landscape = LevelTestKit::Child(root, "LCamera");
    GameObject* portrait = LevelTestKit::Child(root, "PCamera");
    auto* landscapeCamera = landscape->AddComponent<engine::RigCamera>();
    auto* portraitCamera = portrait->AddComponent<engine::RigCamera>();
    auto* objective = root->AddComponent<GameObjective>();
    struct Case {
        engine::ScreenOrientation orientation;
        engine::RigCamera* expected;
        GameObject* switchedOff;
    };
    // Both portrait orientations choose the portrait camera and both landscape ones the landscape
    // camera, so being upside down makes no difference.
    for (const Case& c : {Case{engine::ScreenOrientation::Portrait, portraitCamera, landscape},
                          Case{engine::ScreenOrientation::PortraitUpsideDown, portraitCamera, landscape},
                          Case{engine::ScreenOrientation::LandscapeLeft, landscapeCamera, portrait},
                          Case{engine::ScreenOrientation::LandscapeRight, landscapeCamera, portrait}}) {
        // Both cameras are switched on again for each row; otherwise one left off by an earlier
        // row would pass the check without Camera() doing anything.
        landscape->SetActive(true);
        portrait->SetActive(true);
        engine::Screen::SetOrientationOverride(c.orientation);
        EXPECT_EQ(objective->Camera(), c.expected) << static_cast<int>(c.orientation);
        EXPECT_FALSE(c.switchedOff->ActiveSelf());
        EXPECT_TRUE(c.expected->gameObject().ActiveSelf()) << "the caller switches the returned camera on";
    }

    GameObject::Destroy(portrait);
    // Gives the removal a frame to finish before the camera is asked for again.
    world.Step();
    landscape->SetActive(true);
    engine::Screen::SetOrientationOverride(engine::ScreenOrientation::Portrait);
    EXPECT_EQ(objective->Camera(), nullptr);
    EXPECT_FALSE(landscape->ActiveSelf()) << "switched off even without a portrait camera";
    // The orientation override is set through static calls and not through this world, so it is
    // put back for the tests that run afterwards.
    engine::Screen::ResetOverrides();
}

}  // namespace
