#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "services/Level.h"
#include "support/ScriptedPlayer.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::test::VirtualInput;
using game::test::ScriptedPlayer;

constexpr int FreestyleFrames = 61 * 60;

bool InScene(const char* name) { return engine::SceneManager::ActiveSceneName() == name; }

bool DialogVisible(const std::string& name) {
    auto* object = engine::GameObject::Find("Canvas/" + name);
    return object && object->GetComponent<game::UIDialog>()->IsVisible();
}

bool PanelOpen(const std::string& name) {
    auto* object = engine::GameObject::Find(name);
    return object && object->GetComponent<engine::CanvasGroup>()->Alpha() == 1.0f;
}

std::string SelectedName() {
    auto* events = engine::EventSystem::Current();
    auto* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    return selected ? selected->Name() : "";
}

// Pushes the stick down and back until `name` is selected; false after three pushes.
bool StickDownTo(engine::test::World& world, engine::Gamepad& pad, const std::string& name) {
    for (int push = 0; push < 3 && SelectedName() != name; ++push) {
        VirtualInput::Move(pad.LeftStick(), {0, -1});
        world.Step(2);
        VirtualInput::Move(pad.LeftStick(), {0, 0});
        world.Step(2);
    }
    return SelectedName() == name;
}

std::string StarsLabel(int course) {
    return engine::GameObject::Find("OnePlayerStars" + std::to_string(course))->GetComponent<engine::Text>()->GetText();
}

// Home -> the first course's beginner game, won -> the results' main menu -> home, where the
// course's stars show and the next course is open; with the keyboard and mouse alone.
TEST(HomeLoop, WithTheMouseFromTheTitleThroughAWonCourseToItsStars) {
    engine::test::World world("HomeScene");
    ScriptedPlayer player(world);
    world.Step();

    player.Click("Canvas/TitlePanel/TitleButtons/PlayButton");
    ASSERT_TRUE(player.StepUntil([] { return PanelOpen("PlayMenu"); }, 90));
    EXPECT_EQ(StarsLabel(1), "No stars");
    player.Click("Canvas/PlayMenu/OnePlayerPanel/OnePlayerLevel1");
    ASSERT_TRUE(player.StepUntil([] { return InScene("level1"); }, 10));
    EXPECT_EQ(game::Level::Instance()->GameMode(), game::GameMode::OnePlayer);

    world.Step(30);
    player.Choose("GetReadyDialog", ScriptedPlayer::Button::Middle);   // play
    player.Choose("DifficultyDialog", ScriptedPlayer::Button::Middle);  // beginner
    // The third one's backflip comes down in its chain area and springs into a free chained jump.
    struct Visit {
        const char* objective;
        bool chained;
    };
    for (const Visit& visit : {Visit{"Objective_e1", false}, Visit{"Objective_e2", false}, Visit{"Objective_e3", true}}) {
        ASSERT_TRUE(player.WalkTo(engine::GameObject::Find(visit.objective)->transform().Position().x)) << visit.objective;
        if (visit.chained)
            player.StandingBackflipIntoFreeChain();
        else
            player.StandingBackflip();
        world.Step(90);  // handed on to the next objective
    }
    ASSERT_TRUE(DialogVisible("ResultsSuccessDialog"));
    const int best = game::Level::Instance()->GetScoreForLevel(1);
    player.Choose("ResultsSuccessDialog", ScriptedPlayer::Button::Bottom);  // main menu
    ASSERT_TRUE(player.StepUntil([] { return InScene("HomeScene"); }, 10));
    world.Step();

    EXPECT_TRUE(PanelOpen("TitlePanel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    player.Click("Canvas/TitlePanel/TitleButtons/PlayButton");
    ASSERT_TRUE(player.StepUntil([] { return PanelOpen("PlayMenu"); }, 90));
    const int stars = game::Level::Instance()->GetStarsForLevelAndScore(1, best);
    EXPECT_GT(stars, 0) << best;
    EXPECT_EQ(StarsLabel(1), game::Level::Instance()->GetStarsStringForLevel(1));
    EXPECT_NE(StarsLabel(1), "No stars");
    EXPECT_TRUE(engine::GameObject::Find("OnePlayerLevel2")->GetComponent<engine::Button>()->Interactable());
}

// The keyboard alone: the arrows show and move the selection, Enter presses, from the title
// into a freestyle run and back from its results.
TEST(HomeLoop, WithTheKeyboardFromTheTitleIntoACourseAndBack) {
    engine::test::World world("HomeScene");
    auto& keyboard = VirtualInput::AddKeyboard();
    world.Step();
    auto tap = [&](engine::Key key) { VirtualInput::Hold(world, keyboard.KeyControl(key), 1); };
    auto downTo = [&](const std::string& name) {
        for (int press = 0; press < 3 && SelectedName() != name; ++press) tap(engine::Key::DownArrow);
        return SelectedName() == name;
    };

    ASSERT_TRUE(downTo("PlayButton"));
    tap(engine::Key::Enter);
    world.StepSeconds(1.1f);
    ASSERT_EQ(SelectedName(), "OnePlayerLevel1");
    tap(engine::Key::Enter);
    world.Step(2);
    ASSERT_TRUE(InScene("level1"));

    world.Step();
    ASSERT_TRUE(DialogVisible("GetReadyDialog"));
    ASSERT_TRUE(downTo("BottomButton"));  // freestyle
    tap(engine::Key::Enter);
    for (int frame = 0; frame < FreestyleFrames && !DialogVisible("ResultsSuccessDialog"); ++frame) world.Step();
    ASSERT_TRUE(DialogVisible("ResultsSuccessDialog"));
    ASSERT_TRUE(downTo("BottomButton"));  // main menu
    world.StepSeconds(0.5f);              // the results take presses once they have been read
    tap(engine::Key::Enter);
    world.Step(3);
    ASSERT_TRUE(InScene("HomeScene"));
    world.Step();
    EXPECT_TRUE(downTo("PlayButton"));
}

// A freestyle run with a gamepad alone: the selection starts on the play button and the play
// menu's first course, and is back on the play button after the results' main menu.
TEST(HomeLoop, WithAGamepadFromTheTitleIntoACourseAndBack) {
    engine::test::World world;
    auto& pad = VirtualInput::AddGamepad();
    engine::SceneManager::LoadScene("HomeScene");
    world.Step();
    auto press = [&](engine::InputControl& control) { VirtualInput::Hold(world, control, 1); };

    ASSERT_EQ(SelectedName(), "PlayButton");
    press(pad.ButtonSouth());
    world.StepSeconds(1.1f);
    ASSERT_EQ(SelectedName(), "OnePlayerLevel1");
    press(pad.ButtonSouth());
    world.Step(2);
    ASSERT_TRUE(InScene("level1"));

    world.Step();
    ASSERT_TRUE(DialogVisible("GetReadyDialog"));
    ASSERT_TRUE(StickDownTo(world, pad, "BottomButton"));
    press(pad.ButtonSouth());
    for (int frame = 0; frame < FreestyleFrames && !DialogVisible("ResultsSuccessDialog"); ++frame) world.Step();
    ASSERT_TRUE(DialogVisible("ResultsSuccessDialog"));
    ASSERT_TRUE(StickDownTo(world, pad, "BottomButton"));
    world.StepSeconds(0.5f);
    press(pad.ButtonSouth());
    world.Step(3);
    ASSERT_TRUE(InScene("HomeScene"));
    world.Step();
    EXPECT_EQ(SelectedName(), "PlayButton");
}

}  // namespace
