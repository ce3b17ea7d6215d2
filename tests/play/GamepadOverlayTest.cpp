#include "play/GamepadOverlay.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "play/LongpressTimer.h"
#include "support/PhoneScreen.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/OrientationChangeListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;
using engine::Vector3;
using engine::test::PhoneScreen;
using engine::test::VirtualInput;

// The overlay of the prefab on a 1280 x 720 screen (canvas scale 1, inset 20 on every side):
// the stick's base is 200 wide with its centre at (170, 170), the action area 220 wide
// around (1110, 170). One half-size of the base is 100 pixels.
constexpr Vector2 StickCentre{170, 170};
constexpr Vector2 ActionCentre{1110, 170};
constexpr Vector2 Free{640, 500};
constexpr float HalfSize = 100;

class GamepadOverlayTest : public ::testing::Test {
protected:
    GamepadOverlayTest() { Screen::SetSize(1280, 720); }
    ~GamepadOverlayTest() override {
        engine::Time::SetTimeScale(1);
        Screen::SetSize(1280, 720);
        Screen::SetDpi(0);
        Screen::ResetOverrides();
    }

    // Makes the overlay from its prefab; `beforeCreation` may change the objects first.
    GamepadOverlay& Spawn(const std::function<void(engine::GameObject& overlayObject)>& beforeCreation = {}) {
        engine::Prefab prefab = *engine::Resources::Load<engine::Prefab>("UI/GamepadOverlay");
        prefab.root["active"] = false;
        engine::GameObject* root = engine::Instantiate(&prefab);
        engine::GameObject& overlayObject = root->transform().Find("GamepadOverlay")->gameObject();
        if (beforeCreation) beforeCreation(overlayObject);
        root->SetActive(true);
        world.Step();  // its first frame: fitted to the safe area
        world.StepSeconds(1);  // past the tap interval of the clock's start
        GamepadOverlay& overlay = *overlayObject.GetComponent<GamepadOverlay>();
        Record(overlay);
        return overlay;
    }

    void Record(GamepadOverlay& o) {
        auto note = [this](std::string what) { return [this, what] { log.push_back(what); }; };
        o.OnActionBegan.AddListener(note("action began"));
        o.OnActionEnded.AddListener(note("action ended"));
        o.OnThumbstickBegan.AddListener(note("stick began"));
        o.OnThumbstickEnded.AddListener(note("stick ended"));
        o.OnThumbstickLongPress.AddListener(note("long press"));
        o.OnThumbstickTap.AddListener(note("tap"));
        o.OnThumbstickMoved.AddListener([this](Vector2 v) { moves.push_back(v); });
        o.OnPinchZoom.AddListener([this](float d) { pinches.push_back(d); });
    }

    // A touch in `slot` down, moved or (down = false) lifted at `p`, reported in the next frame.
    void Touch(int slot, Vector2 p, bool down = true) {
        VirtualInput::Touch(screen, slot, p, down);
        world.Step();
    }
    void Lift(int slot, Vector2 p) { Touch(slot, p, false); }

    static Vector2 Position(engine::RectTransform& rect) {
        const Vector3 p = rect.transform().Position();
        return {p.x, p.y};
    }
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
    }
    static Vector2 LocalPosition(engine::RectTransform& rect) {
        const Vector3 p = rect.transform().LocalPosition();
        return {p.x, p.y};
    }

    // Before the world: the overlay lets go of its controls, raising events, as the world ends.
    std::vector<std::string> log;
    std::vector<Vector2> moves;
    std::vector<float> pinches;
    engine::test::World world;
    engine::Touchscreen& screen = VirtualInput::AddTouchscreen();
};

TEST_F(GamepadOverlayTest, ActionAreaHeldByOneFingerFromTouchDownToLift) {
    Spawn();
    Touch(0, ActionCentre);
    Touch(1, ActionCentre + Vector2(50, 0));  // the area is held: a free finger
    Lift(1, ActionCentre + Vector2(50, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"action began"}));
    Touch(0, ActionCentre + Vector2(300, 0));  // moving off the area keeps it held
    Lift(0, ActionCentre + Vector2(300, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"action began", "action ended"}));
    Touch(2, ActionCentre + Vector2(0, 200));  // above the area
    Lift(2, ActionCentre + Vector2(0, 200));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(GamepadOverlayTest, StickReportsTheUnclampedOffsetAndStopsTheKnobAtItsRadius) {
    GamepadOverlay& overlay = Spawn();
    Touch(0, StickCentre + Vector2(20, 0));
    Touch(0, StickCentre + Vector2(220, 0));  // two half-sizes from the touch-down point
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x, 2, 1e-4);
    EXPECT_NEAR(moves[0].y, 0, 1e-4);
    EXPECT_EQ(LocalPosition(*overlay.thumbstickInnerRectTransform), Vector2(HalfSize, 0));
    EXPECT_EQ(Position(*overlay.thumbstickRectTransform), StickCentre);  // no dpi: the base stays

    Touch(0, StickCentre + Vector2(20, 60));
    EXPECT_NEAR(moves[1].x, 0, 1e-4);
    EXPECT_NEAR(moves[1].y, 0.6f, 1e-4);
    ExpectNear(LocalPosition(*overlay.thumbstickInnerRectTransform), Vector2(0, 60));

    Lift(0, StickCentre + Vector2(20, 60));
    EXPECT_EQ(log, (std::vector<std::string>{"stick began", "stick ended"}));
    EXPECT_EQ(LocalPosition(*overlay.thumbstickInnerRectTransform), Vector2(0, 0));
}

TEST_F(GamepadOverlayTest, BaseDriftsTowardTheFingerByScreenDensityAndReturnsAtTheLift) {
    Screen::SetDpi(200);
    GamepadOverlay& overlay = Spawn();
    Touch(0, StickCentre);
    Touch(0, StickCentre + Vector2(0, -300));
    // The knob stops at one half-size; the base follows a tenth of that, twice for 200 dpi.
    EXPECT_EQ(LocalPosition(*overlay.thumbstickInnerRectTransform), Vector2(0, -HalfSize));
    const Vector2 drifted = Position(*overlay.thumbstickRectTransform);
    EXPECT_NEAR(drifted.x, StickCentre.x, 1e-3);
    EXPECT_NEAR(drifted.y, StickCentre.y - 20, 1e-3);
    Lift(0, StickCentre + Vector2(0, -300));
    EXPECT_EQ(Position(*overlay.thumbstickRectTransform), StickCentre);
    EXPECT_EQ(overlay.thumbstickRectTransformStartPosition, StickCentre);
}

TEST_F(GamepadOverlayTest, AFingerThatCameDownElsewhereNeverDrivesTheStick) {
    GamepadOverlay& overlay = Spawn();
    Touch(0, Free);
    Touch(0, StickCentre);
    Touch(0, StickCentre + Vector2(50, 50));
    Lift(0, StickCentre + Vector2(50, 50));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(LocalPosition(*overlay.thumbstickInnerRectTransform), Vector2(0, 0));
    // Nor does a second finger while the stick is held: it is free.
    Touch(0, StickCentre);
    Touch(1, StickCentre + Vector2(10, 10));
    Touch(1, StickCentre + Vector2(90, 10));
    EXPECT_TRUE(moves.empty());
}

TEST_F(GamepadOverlayTest, LongPressFiresOnceForAFingerHeldStillOnTheGameClock) {
    Spawn();
    Touch(0, StickCentre);
    world.StepSeconds(0.9f);
    EXPECT_EQ(log, (std::vector<std::string>{"stick began"}));
    world.StepSeconds(0.2f);
    world.StepSeconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"stick began", "long press"}));
    Lift(0, StickCentre);

    // Stopped time: the press never fires.
    engine::Time::SetTimeScale(0);
    Touch(0, StickCentre);
    world.StepSeconds(3);
    Lift(0, StickCentre);
    EXPECT_EQ(std::count(log.begin(), log.end(), "long press"), 1);
}

TEST_F(GamepadOverlayTest, LongPressToleratesJitterButNotADrag) {
    Spawn();
    struct Case {
        float move;  // pixels from the touch-down point, 100 a half-size
        bool fires;
    };
    for (const Case c : {Case{5, true}, Case{9, true}, Case{10, false}, Case{150, false}}) {
        log.clear();
        world.StepSeconds(1);
        Touch(0, StickCentre);
        Touch(0, StickCentre + Vector2(0, c.move));
        world.StepSeconds(1.1f);
        Lift(0, StickCentre + Vector2(0, c.move));
        EXPECT_EQ(std::count(log.begin(), log.end(), "long press"), c.fires ? 1 : 0) << "move " << c.move;
    }
    // A press that was let go before its second is over does not fire later.
    log.clear();
    Touch(0, StickCentre);
    world.StepSeconds(0.5f);
    Lift(0, StickCentre);
    world.StepSeconds(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "long press"), 0);
}

TEST_F(GamepadOverlayTest, TapIsAStickReleaseWithinHalfASecondOfThePreviousOne) {
    Spawn();
    world.StepSeconds(1);
    struct Case {
        float gap;      // seconds between the two releases, about
        float secondMove;  // pixels moved during the second touch
        bool taps;
    };
    for (const Case c : {Case{0.3f, 0, true}, Case{0.6f, 0, false}, Case{0.3f, 5, true}, Case{0.3f, 40, false}}) {
        world.StepSeconds(1);
        Touch(0, StickCentre);
        Lift(0, StickCentre);
        log.clear();
        world.StepSeconds(c.gap - 3.0f / 60);
        Touch(0, StickCentre);
        if (c.secondMove > 0) Touch(0, StickCentre + Vector2(c.secondMove, 0));
        Lift(0, StickCentre + Vector2(c.secondMove, 0));
        EXPECT_EQ(std::count(log.begin(), log.end(), "tap"), c.taps ? 1 : 0) << c.gap << " s, moved " << c.secondMove;
    }
    // With the game clock stopped every second release is a tap.
    engine::Time::SetTimeScale(0);
    world.StepSeconds(2);
    log.clear();
    Touch(0, StickCentre);
    Lift(0, StickCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"stick began", "stick ended", "tap"}));
}

TEST_F(GamepadOverlayTest, TwoFreeFingersPinchNegativeWhenSpreadingPositiveWhenClosing) {
    Spawn();
    Touch(0, {600, 400});
    Touch(1, {800, 400});
    Touch(1, {820, 400});
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_FLOAT_EQ(pinches[0], -20);
    Touch(0, {590, 400});
    Touch(1, {800, 400});
    ASSERT_EQ(pinches.size(), 3u);
    EXPECT_FLOAT_EQ(pinches[1], -10);
    EXPECT_FLOAT_EQ(pinches[2], 20);
}

TEST_F(GamepadOverlayTest, PinchMeasuresFromWhereALoneFingerWentNotWhereItCameDown) {
    Spawn();
    Touch(0, {600, 400});
    Touch(0, {450, 400});
    Touch(0, {300, 400});
    EXPECT_TRUE(pinches.empty());  // one finger does not pinch
    Touch(1, {800, 400});
    Touch(1, {810, 400});
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_FLOAT_EQ(pinches[0], -10);
}

TEST_F(GamepadOverlayTest, AThirdFreeFingerIsIgnoredAndAFreedSlotFillsAgain) {
    Spawn();
    Touch(0, {600, 400});
    Touch(1, {800, 400});
    Touch(2, {700, 600});
    Touch(2, {700, 650});
    EXPECT_TRUE(pinches.empty());
    Lift(0, {600, 400});
    Touch(2, {700, 700});  // still ignored: it came down while both slots were taken
    EXPECT_TRUE(pinches.empty());
    Touch(3, {500, 400});  // fills slot one again
    Touch(3, {480, 400});
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_FLOAT_EQ(pinches[0], -20);
}

TEST_F(GamepadOverlayTest, DisablingLetsGoOfHeldControlsSoTheyWorkAgainAfterwards) {
    GamepadOverlay& overlay = Spawn();
    Touch(0, ActionCentre);
    Touch(1, StickCentre);
    Touch(1, StickCentre + Vector2(80, 0));
    overlay.SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"action began", "stick began", "action ended", "stick ended"}));
    EXPECT_EQ(LocalPosition(*overlay.thumbstickInnerRectTransform), Vector2(0, 0));
    Lift(0, ActionCentre);  // unseen while disabled
    Lift(1, StickCentre);
    world.StepSeconds(1.5f);
    EXPECT_EQ(log.size(), 4u);  // and the long press went with the stick
    EXPECT_FALSE(engine::InputSystem::Instance()->FingerEventsEnabled());

    overlay.SetEnabled(true);
    EXPECT_TRUE(engine::InputSystem::Instance()->FingerEventsEnabled());
    Touch(2, ActionCentre);
    Touch(3, StickCentre);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "action began");
    EXPECT_EQ(log[5], "stick began");
}

TEST_F(GamepadOverlayTest, OneOverlayKeptAcrossSceneLoads) {
    GamepadOverlay& overlay = Spawn();
    EXPECT_EQ(GamepadOverlay::Instance(), &overlay);
    // The next level brings its own overlay, which goes at once.
    engine::Instantiate(engine::Resources::Load<engine::Prefab>("UI/GamepadOverlay"));
    world.Step();
    EXPECT_EQ(GamepadOverlay::Instance(), &overlay);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GamepadOverlay>().size(), 1u);

    engine::SceneManager::LoadScene("ui_fixture");
    world.Step();
    ASSERT_EQ(GamepadOverlay::Instance(), &overlay);
    Touch(0, ActionCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"action began"}));

    // Once it is gone a new one may register.
    engine::GameObject::Destroy(&overlay.transform().Parent()->gameObject());
    world.Step();
    EXPECT_EQ(GamepadOverlay::Instance(), nullptr);
    engine::Instantiate(engine::Resources::Load<engine::Prefab>("UI/GamepadOverlay"));
    EXPECT_NE(GamepadOverlay::Instance(), nullptr);
}

TEST_F(GamepadOverlayTest, FitsItsSidesToTheSafeAreaByOrientation) {
    GamepadOverlay& overlay = Spawn([](engine::GameObject& o) {
        auto& rect = engine::RectTransform::Require(o);
        rect.SetOffsetMin({10, 10});
        rect.SetOffsetMax({-6, -10});
    });
    OrientationChangeListener::Instance();
    world.Step();
    auto& rect = engine::RectTransform::Require(overlay.gameObject());
    const float s = overlay.GetComponentInParent<engine::Canvas>()->ScaleFactor();
    ASSERT_FLOAT_EQ(s, 1);
    // 1280 x 720 is not wide enough for the corner margin.
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-10, -10));

    // Expected sides and bottom, in canvas units of scale factor s: the canvas scales with the
    // screen, and each fit reads the factor the screen has now.
    struct Case {
        const char* screen;
        std::function<void()> set;
        std::function<Vector3(float s)> sides;  // left, right, bottom
    };
    const Case cases[] = {
        // No side cut-out on a wide screen: the larger stored side, below 13, gets 12 more.
        {"wide landscape", [] { Screen::SetSize(2340, 1080); Screen::SetSafeArea(Rect(0, 0, 2340, 1080)); },
         [](float) { return Vector3(22, 22, 10); }},
        // A 30-pixel cut-out on the left sets both sides.
        {"cut-out landscape", [] { PhoneScreen::Landscape(); }, [](float s) { return Vector3(10 + 30 / s, 10 + 30 / s, 10); }},
        {"portrait", [] { PhoneScreen::Portrait(); }, [](float) { return Vector3(8, 8, 10); }},
        {"portrait, bar below", [] { Screen::SetSafeArea(Rect(0, 120, 1080, 2220)); },
         [](float s) { return Vector3(8, 8, std::max(10.0f, 120 / s)); }},
        {"unknown", [] { Screen::SetOrientationOverride(ScreenOrientation::Unknown); }, [](float) { return Vector3(10, 6, 10); }},
    };
    for (const Case& c : cases) {
        c.set();
        world.Step();  // the listener sends "ApplySafeArea"
        const float scale = overlay.GetComponentInParent<engine::Canvas>()->ScaleFactor();
        const Vector3 e = c.sides(scale);
        EXPECT_NEAR(rect.OffsetMin().x, e.x, 1e-3) << c.screen;
        EXPECT_NEAR(rect.OffsetMax().x, -e.y, 1e-3) << c.screen;
        EXPECT_NEAR(rect.OffsetMin().y, e.z, 1e-3) << c.screen;
        EXPECT_NEAR(rect.OffsetMax().y, -10, 1e-3) << c.screen;
        // The stick's rest follows the fitted layout.
        EXPECT_EQ(overlay.thumbstickRectTransformStartPosition, Position(*overlay.thumbstickRectTransform)) << c.screen;
    }

    // Turned while disabled (the in-game menu open): fitted again once enabled.
    overlay.SetEnabled(false);
    Screen::ResetOverrides();
    PhoneScreen::Landscape();
    world.Step();
    overlay.SetEnabled(true);
    const float s2 = overlay.GetComponentInParent<engine::Canvas>()->ScaleFactor();
    EXPECT_NEAR(rect.OffsetMin().x, 10 + 30 / s2, 1e-3);
    EXPECT_NEAR(rect.OffsetMax().x, -(10 + 30 / s2), 1e-3);
}

TEST(LongpressTimer, FiresAfterItsIntervalOnceOrUntilInvalidated) {
    engine::test::World world;
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<LongpressTimer>();
    int first = 0, second = 0;
    timer->StartTimer(1, false, [&] { ++first; });
    world.StepSeconds(0.5f);
    // Starting again restarts the interval and replaces the action.
    timer->StartTimer(1, false, [&] { ++second; });
    EXPECT_TRUE(timer->IsValid());
    world.StepSeconds(0.9f);
    EXPECT_EQ(second, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(timer->IsValid());
    world.StepSeconds(2);
    EXPECT_EQ(second, 1);

    // An action may start the next timer itself.
    int chained = 0;
    std::function<void()> again = [&] { if (++chained < 3) timer->StartTimer(0.5f, false, again); };
    timer->StartTimer(0.5f, false, again);
    world.StepSeconds(2);
    EXPECT_EQ(chained, 3);
    EXPECT_FALSE(timer->IsValid());

    int repeated = 0;
    timer->StartTimer(0.5f, true, [&] { ++repeated; });
    world.StepSeconds(1.6f);
    EXPECT_EQ(repeated, 3);
    EXPECT_TRUE(timer->IsValid());
    timer->Invalidate();
    world.StepSeconds(1);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(timer->IsValid());
}

}  // namespace
}  // namespace game
