/*
 * Checks what the controller draws on the canvas during play: score, bars, trick popup, control
 * layouts, power-up tints and flip images. Each test loads a course into its own test world and
 * steps it before looking up the controller and calling it. Most tests call the controller's
 * callbacks directly and then read back the canvas objects by path; the click test goes through a
 * virtual mouse instead. The popup tests share a small fixture that also turns seconds into
 * frames, because the popup's bounce, hold and fade are judged by elapsed game time.
 */
#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Sprite.h"
#include "play/FreestyleTimer.h"
#include "player/Player.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "support/ScreenLayout.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The path has to name a live object that carries a RectTransform, as the results of both lookups
// are used directly.
float Width(const std::string& path) {
    return engine::GameObject::Find(path)->GetComponent<engine::RectTransform>()->Rect().width;
}
std::string ScoreText() { return engine::GameObject::Find("Canvas/Score")->GetComponent<engine::Text>()->GetText(); }

// Six digits is a minimum width, not a limit: 120 is padded with zeros to 000120, while the seven
// digits of 1234567 appear in full.
TEST(GameControllerHud, ScoreShowsSixDigitsAndTheBarsFillByTheReportedShare) {
    engine::test::World world("level1");
    world.Step();
    auto* controller = world.Find<GameController>("GameController");

    controller->OnTotalScoreChanged(120);
    EXPECT_EQ(ScoreText(), "000120");
    controller->OnTotalScoreChanged(1234567);
    EXPECT_EQ(ScoreText(), "1234567");

    // A full bar is one unit narrower than its background, so every expected width is a share of
    // the background width minus 1.
    const float full = Width("Canvas/LifeBarBackground") - 1;
    struct Case { int lives; float share; };
    // The share is lives divided by three and clamped at both ends: 5 lives still give 1, 1 life
    // gives a third, and -1 gives an empty bar rather than a negative width.
    for (Case c : {Case{5, 1}, Case{3, 1}, Case{1, 1.0f / 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.lives);
        controller->OnLifesNumberChanged(c.lives);
        EXPECT_NEAR(Width("Canvas/LifeBarBackground/LifeBarForeground"), full * c.share, 0.01f);
    }
    // Stamina arrives as a share already, unlike lives, so 0.5 is applied to the full width
    // without any division.
    controller->OnStaminaChanged(0.5f);
    EXPECT_NEAR(Width("Canvas/StaminaBarBackground/StaminaBarForeground"),
                (Width("Canvas/StaminaBarBackground") - 1) * 0.5f, 0.01f);
}

// Shared setup for the popup tests. The constructor steps the world once before it looks up the
// controller, and the controller pointer is borrowed from the world, so it must not be used after
// the fixture is gone.
struct Popup {
    Popup() : world("level1") {
        world.Step();
        controller = world.Find<GameController>("GameController");
    }
    float Alpha() { return Group().Alpha(); }
    float Scale() { return Group().transform().LocalScale().x; }
    engine::CanvasGroup& Group() { return *world.Find<engine::CanvasGroup>("Canvas/TrickScore"); }
    std::string Score() { return Label("TrickScoreText").GetText(); }
    // Children found through the popup: hidden labels are inactive objects.
    engine::Text& Label(const std::string& name) {
        return *Group().transform().Find(name)->gameObject().GetComponent<engine::Text>();
    }
    // Both the X sign and the number must be active for a true result, so a false result alone
    // does not prove that both are hidden.
    bool MultiplierShown() {
        return Label("TrickScoreXText").gameObject().ActiveSelf() && Label("TrickScoreMultiplierText").gameObject().ActiveSelf();
    }
    // Frames of 1/60 s until `seconds` have passed.
    void Wait(float seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::test::World world;
    GameController* controller = nullptr;
};

TEST(GameControllerTrickPopup, StartsHiddenAndShowsTheRunningScoreWithTheMultiplierAboveOne) {
    Popup popup;
    EXPECT_EQ(popup.Alpha(), 0);
    EXPECT_FALSE(popup.MultiplierShown());

    // The last argument tells a running score (false) from a paid one (true). A running score with
    // multiplier 1 shows the number alone.
    popup.controller->OnTrickScoreChanged(1500, 1, false);
    EXPECT_EQ(popup.Alpha(), 1);
    EXPECT_EQ(popup.Score(), "1500");
    EXPECT_FALSE(popup.MultiplierShown());
    // Three seconds is longer than the two second hold plus half second fade of a paid score, so a
    // fade started by mistake would have finished by now.
    popup.Wait(3);
    EXPECT_EQ(popup.Alpha(), 1) << "a running score stays until it is paid";

    popup.controller->OnTrickScoreChanged(2400, 3, false);
    EXPECT_TRUE(popup.MultiplierShown());
    EXPECT_EQ(popup.Label("TrickScoreMultiplierText").GetText(), "3");
    EXPECT_EQ(popup.Label("TrickScoreMultiplierText").Color().a, 1);

    // A running score of zero hides the popup at once: no frame is stepped before the checks, so
    // no fade is involved.
    popup.controller->OnTrickScoreChanged(0, 0, false);
    EXPECT_EQ(popup.Alpha(), 0);
    EXPECT_FALSE(popup.MultiplierShown());
}

// The waits add up to one timeline at 60 frames a second: 8 frames, then 20, 116, 135 and 153 in
// total. Frame 116 (1.93 s) is just inside the hold, frame 135 (2.25 s) is halfway through the
// fade and frame 153 (2.55 s) is just past its end. Changing one wait shifts all the later checks.
TEST(GameControllerTrickPopup, APaidScoreBouncesHoldsTwoSecondsAndFadesOverHalfASecond) {
    Popup popup;
    popup.controller->OnTrickScoreChanged(1500, 3, true);
    EXPECT_EQ(popup.Score(), "1500");
    // Half frames round up here: 0.125 s is 7.5 frames, which becomes 8. The scale tolerance of
    // 0.01 has to absorb that extra half frame.
    popup.Wait(0.125f);
    EXPECT_NEAR(popup.Scale(), 1.125f, 0.01f) << "halfway up the bounce";
    popup.Wait(0.2f);
    EXPECT_EQ(popup.Scale(), 1) << "the bounce snaps back";
    popup.Wait(1.6f);
    EXPECT_EQ(popup.Alpha(), 1);
    popup.Wait(0.317f);  // 2.25 s: a quarter second into the fade
    EXPECT_NEAR(popup.Alpha(), 0.5f, 0.05f);
    popup.Wait(0.3f);
    EXPECT_EQ(popup.Alpha(), 0);

    // A new paid trick during the fade starts the whole sequence again.
    popup.controller->OnTrickScoreChanged(1000, 1, true);
    popup.Wait(2.25f);
    // This arrives at 2.25 s, when the earlier popup is half faded. Full alpha must return without
    // a step, and 1.9 s later the popup must still be in its new hold; the old fade would have
    // ended a quarter second after this call.
    popup.controller->OnTrickScoreChanged(800, 1, true);
    EXPECT_EQ(popup.Alpha(), 1);
    popup.Wait(1.9f);
    EXPECT_EQ(popup.Alpha(), 1);
}

TEST(GameControllerTrickPopup, AResetFadesOnlyAVisiblePopupAndStoppedTimeFreezesIt) {
    Popup popup;
    // A score of -1 with the paid flag set is the reset. With nothing on screen it must not start
    // the hold and fade sequence.
    popup.controller->OnTrickScoreChanged(-1, 1, true);
    popup.Wait(3);
    EXPECT_EQ(popup.Alpha(), 0) << "nothing starts for a hidden popup";

    popup.controller->OnTrickScoreChanged(700, 1, false);
    // Here the reset follows a visible running score, so it starts the same two second hold and
    // half second fade as a paid score.
    popup.controller->OnTrickScoreChanged(-1, 1, true);
    popup.Wait(1.9f);
    EXPECT_EQ(popup.Alpha(), 1);
    // The world still steps 180 frames, but they add no game time. The popup therefore stays at
    // 1.9 s, inside its hold.
    engine::Time::SetTimeScale(0);
    popup.Wait(3);
    EXPECT_EQ(popup.Alpha(), 1) << "the fade waits on game time";
    engine::Time::SetTimeScale(1);
    // Game time reaches 1.9 + 0.7 = 2.6 s, just past the 2.5 s sequence. The popup is gone only if
    // the count resumed where it stopped instead of starting again.
    popup.Wait(0.7f);
    EXPECT_EQ(popup.Alpha(), 0);
}

// A missing object counts as inactive, and so does one whose own flag is on but whose parent is
// switched off. Layouts may therefore hide a whole group or a single button.
bool Active(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->ActiveInHierarchy();
}

TEST(GameControllerLayouts, EachWayOfPlayingShowsItsButtonsBarsAndTimer) {
    // One row per way of playing: the layout method to call, then the expected visibility of each
    // control. The score flag also covers the life bar.
    struct Case {
        const char* name;
        void (GameController::*layout)();
        bool lowGravity, sloMo, camera, location, score, timer;
    };
    const std::string controls = "Canvas/GameControls/";
    // Freestyle is the one row with the timer, practice the one with low gravity, and two players
    // the one without score and life bar.
    for (const Case& c : {Case{"play", &GameController::PrepareControlsForOnePlayerPlay, false, true, true, true, true, false},
                          Case{"freestyle", &GameController::PrepareControlsForOnePlayerFreestyle, false, true, false, false, true, true},
                          Case{"practice", &GameController::PrepareControlsForOnePlayerPractice, true, true, true, true, true, false},
                          Case{"tutorial", &GameController::PrepareControlsForOnePlayerTutorial, false, false, true, true, true, false},
                          Case{"two players", &GameController::PrepareControlsForTwoPlayersPractice, false, false, false, true, false, false}}) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row keeps one layout's switches from leaking into the next.
        engine::test::World world("level1");
        world.Step();
        auto* controller = world.Find<GameController>("GameController");
        // From the freestyle layout, which hides the camera and location buttons.
        controller->PrepareControlsForOnePlayerFreestyle();
        (controller->*c.layout)();
        EXPECT_EQ(Active(controls + "LowGravityGroup/LowGravityButton"), c.lowGravity);
        EXPECT_EQ(Active(controls + "SloMoGroup/SloMoButton"), c.sloMo);
        EXPECT_EQ(Active(controls + "TopButtons/EyeGroup/EyeButton"), c.camera);
        EXPECT_EQ(Active(controls + "LocationGroup/LocationButton"), c.location);
        EXPECT_EQ(Active("Canvas/Score"), c.score);
        EXPECT_EQ(Active("Canvas/LifeBarBackground/LifeBarForeground"), c.score);
        EXPECT_EQ(Active("Canvas/FreestyleTimer"), c.timer);
        // This group is judged by its alpha rather than its active flag, as it is shown and hidden
        // through its CanvasGroup.
        const float secondButtons = world.Find<engine::CanvasGroup>("Canvas/GameControls/RightControlButtons2")->Alpha();
        EXPECT_EQ(secondButtons, c.layout == &GameController::PrepareControlsForTwoPlayersPractice ? 1 : 0);
    }
}

// Tints are read straight after each call with no frame in between, so the controller has to
// update the image colours within the call itself.
TEST(GameControllerPowerUps, TheButtonsAreTintedWhileArmed) {
    engine::test::World world("level0");
    world.Step();
    auto* controller = world.Find<GameController>("GameController");
    auto tint = [&](const char* path) {
        return world.Find<engine::Image>(std::string("Canvas/GameControls/") + path)->Color();
    };
    const engine::Color on{0, 1, 1, 1};
    engine::GameObject::Find("Canvas/GetReadySandboxDialog")->GetComponent<UIDialog>()->BottomButtonPressed();
    controller->OnSloMoPressed();
    controller->OnLowGravityPressed();
    EXPECT_EQ(tint("SloMoGroup/SloMoButton"), on);
    EXPECT_EQ(tint("LowGravityGroup/LowGravityButton"), on);
    // Low gravity is switched off through the change callback and slow motion below by a second
    // press, which covers both ways a button loses its tint. The callback must cope with a null
    // first argument.
    controller->OnLowGravityPowerUpChanged(nullptr, false);
    EXPECT_EQ(tint("LowGravityGroup/LowGravityButton"), GameSettings::LightColor());
    controller->OnSloMoPressed();
    EXPECT_EQ(tint("SloMoGroup/SloMoButton"), GameSettings::LightColor());
}

// A click on a play button does its work and leaves the button as it was drawn before: the
// selected tint belongs to pad and keyboard navigation, which play buttons never take part in.
TEST(GameControllerPlayButtons, AClickLeavesTheButtonUnselectedAndUntinted) {
    engine::test::World world("level0");
    engine::Mouse& mouse = engine::test::VirtualInput::AddMouse();
    world.Step();
    engine::GameObject::Find("Canvas/GetReadySandboxDialog")->GetComponent<UIDialog>()->BottomButtonPressed();
    world.Step();
    for (const char* path : {"TopButtons/EyeGroup/EyeButton", "SloMoGroup/SloMoButton", "LowGravityGroup/LowGravityButton",
                             "LocationGroup/LocationButton", "BackflipButtons/BackflipOneButton"}) {
        SCOPED_TRACE(path);
        auto* button = world.Find<engine::Button>(std::string("Canvas/GameControls/") + path);
        // The click is aimed at the middle of the button's screen box, so the test follows the
        // layout instead of fixed coordinates.
        const engine::test::ScreenBox box = engine::test::BoxOf(*button->GetComponent<engine::RectTransform>());
        // The move starts from wherever the mouse was left by the previous button, as one mouse
        // serves the whole loop.
        engine::test::VirtualInput::Move(mouse.Position(), {(box.left + box.right) / 2, (box.bottom + box.top) / 2});
        engine::test::VirtualInput::Press(mouse.LeftButton());
        // Press and release need separate frames, so that the event system sees the button go down
        // before it comes up.
        world.Step();
        engine::test::VirtualInput::Release(mouse.LeftButton());
        world.Step(2);
        EXPECT_FALSE(button->IsSelected());
        EXPECT_FALSE(button->IsPressed());
        // The selection tint is separate from the image's own colour, which a click on a power-up
        // button may change by arming it.
        EXPECT_EQ(button->TargetGraphic()->Tint(), engine::Color::White());
    }
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
}

TEST(GameControllerBackflipButtons, ShowTheChosenFlipKind) {
    engine::test::World world("level1");
    world.Step();
    auto* controller = world.Find<GameController>("GameController");
    world.Find<Player>("Player")->SetPlayerLevel(2);  // two first-flip kinds to choose from
    auto* first = world.Find<engine::Image>("Canvas/GameControls/BackflipButtons/BackflipOneButton");
    // Sprites are compared by pointer, so loading the same path twice has to give the same object.
    // Kind 2, for example, loads Textures/UI/Backflip2.
    auto icon = [](int kind) { return engine::Resources::Load<engine::Sprite>("Textures/UI/Backflip" + std::to_string(kind)); };
    EXPECT_EQ(first->GetSprite(), icon(1));
    controller->OnBackflipOneChange();
    EXPECT_EQ(first->GetSprite(), icon(2));
    // With two kinds available the choice wraps around: 1, 2, then 1 again.
    controller->OnBackflipOneChange();
    EXPECT_EQ(first->GetSprite(), icon(1));
    // The second flip button has its own choice, so changing the first flip must leave it at kind
    // 0.
    EXPECT_EQ(world.Find<engine::Image>("Canvas/GameControls/BackflipButtons/BackflipTwoButton")->GetSprite(), icon(0));
}

TEST(GameControllerBackflipButtons, SwitchingPlayersSwapsTheAthletesAndTheirFlipImages) {
    engine::test::World world;
    // The mode is set before the course is loaded, because the second athlete and the two-player
    // controls depend on it. That is why the world starts without a scene.
    Level::Instance()->SetGameMode(GameMode::TwoPlayers);
    engine::SceneManager::LoadScene("level1");
    world.Step();
    auto* controller = world.Find<GameController>("GameController");
    auto* one = world.Find<Player>("Player");
    auto* two = world.Find<Player>("Player2");
    one->SetPlayerLevel(2);
    controller->OnBackflipOneChange();  // athlete one's first flip: the second kind
    auto image = [&](const char* path) { return world.Find<engine::Image>(std::string("Canvas/GameControls/") + path)->GetSprite(); };
    engine::Sprite* oneFirst = image("BackflipButtons/BackflipOneButton");
    engine::Sprite* twoFirst = image("RightControlButtons2/Flips/BackflipOnePlayerTwoButton");
    // The two images must differ beforehand, otherwise the swap checked below would pass without
    // anything having moved.
    ASSERT_NE(oneFirst, twoFirst);

    controller->OnSwitchPlayers();
    EXPECT_EQ(image("BackflipButtons/BackflipOneButton"), twoFirst);
    EXPECT_EQ(image("RightControlButtons2/Flips/BackflipOnePlayerTwoButton"), oneFirst);
    controller->OnActionBeganPlayerOne();  // the on-screen action now drives the other athlete
    EXPECT_TRUE(two->ControllerAction());
    EXPECT_FALSE(one->ControllerAction());
    // The mode is held by the Level singleton rather than by a local object, so it is put back to
    // one player here.
    Level::Instance()->SetGameMode(GameMode::OnePlayer);
}

}  // namespace
}  // namespace game
