/*
 * Puts UI elements on simulated phone screens and checks how they keep clear of the cut-out. A
 * test sets orientation, density or safe area on the shared Screen state, steps the world so that
 * the components can react, then reads offsets or positions back from the RectTransform. Stretched
 * panels have their offsets fitted, single elements are moved. Some tests change the screen
 * several times under one object, which shows that a new fit starts from the scene's values and
 * not from the last result.
 */
#include "platform/app/Screen.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/RectTransform.h"
#include "support/PhoneScreen.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/CanvasScalerSwitcher.h"
#include "ui/OrientationChangeListener.h"
#include "ui/UIMenuSafeArea.h"
#include "ui/UIMoveToSafeArea.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;
using engine::test::PhoneScreen;

// Borrowed pointers: they hold only while the test's world and kit keep the objects.
struct MenuPanel {
    engine::GameObject* panel;
    engine::GameObject* hidden;
    engine::LayoutElement* rightPanel;
    engine::RectTransform* rect;
};

// A stretched panel inset 10 on every side, with a "UIHideInPortrait" child (itself inactive, as a
// landscape-only part may start) and a "UIRightPanel" layout element.
MenuPanel MakeMenu(engine::test::UiKit& ui) {
    // With anchors from 0 to 1 the size is relative to the parent, so -20 each way gives OffsetMin
    // (10, 10) and OffsetMax (-10, -10).
    engine::GameObject& panel = ui.Element("HomeMenu", nullptr, {}, {-20, -20}, {0, 0}, {1, 1}, false);
    panel.SetTag("SafeArea");
    engine::GameObject& hidden = ui.Element("Logo", &panel, {}, {100, 100});
    hidden.SetTag("UIHideInPortrait");
    engine::GameObject& right = ui.Element("Tabs", &panel, {}, {100, 100});
    right.SetTag("UIRightPanel");
    auto* element = right.AddComponent<engine::LayoutElement>();
    // Added last, so the tagged children and the layout element exist whenever it first looks for
    // them.
    panel.AddComponent<UIMenuSafeArea>();
    return {&panel, &hidden, element, &engine::RectTransform::Require(panel)};
}

TEST(UIMenuSafeArea, InsetsBothSidesOfTheTurnedAxisByAtLeastTheScenesInset) {
    engine::test::World world;
    engine::test::UiKit ui;
    PhoneScreen::Portrait();
    MenuPanel menu = MakeMenu(ui);
    OrientationChangeListener::Instance();
    world.Step();
    // Portrait: the 30 at the top is more than the scene's 10, and is used at the bottom too.
    EXPECT_EQ(menu.rect->OffsetMin(), Vector2(10, 30));
    EXPECT_EQ(menu.rect->OffsetMax(), Vector2(-10, -30));
    EXPECT_FALSE(menu.hidden->ActiveSelf());
    EXPECT_EQ(menu.rightPanel->FlexibleWidth(), 5);

    PhoneScreen::Landscape();
    world.Step();
    // x is now max(10, 30) = 30, and y is back at the scene's 10. Had the fit built on the
    // portrait result, y would still be 30.
    EXPECT_EQ(menu.rect->OffsetMin(), Vector2(30, 10));
    EXPECT_EQ(menu.rect->OffsetMax(), Vector2(-30, -10));
    EXPECT_TRUE(menu.hidden->ActiveSelf());
    EXPECT_EQ(menu.rightPanel->FlexibleWidth(), 2);

    // An orientation that is neither: the scene's offsets come back, the rest stays.
    Screen::SetOrientationOverride(ScreenOrientation::Unknown);
    world.Step();
    EXPECT_EQ(menu.rect->OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(menu.rect->OffsetMax(), Vector2(-10, -10));
    EXPECT_TRUE(menu.hidden->ActiveSelf());
    EXPECT_EQ(menu.rightPanel->FlexibleWidth(), 2);
}

TEST(UIMenuSafeArea, WorksInCanvasUnitsOfAConstantPhysicalSize) {
    engine::test::World world;
    engine::test::UiKit ui;
    ui.CanvasObject().AddComponent<engine::CanvasScaler>();
    ui.CanvasObject().AddComponent<CanvasScalerSwitcher>();  // points: 400 dpi / 72 = 5.56 pixels a unit
    PhoneScreen::Landscape();
    Screen::SetDpi(400);
    // With no size of its own the panel has a scene inset of 0, so the result is the screen's
    // inset alone: 30 / 5.56 = 5.4 units.
    engine::GameObject& panel = ui.Element("Panel", nullptr, {}, {}, {0, 0}, {1, 1}, false);
    panel.AddComponent<UIMenuSafeArea>();
    world.Step();
    EXPECT_NEAR(engine::RectTransform::Require(panel).OffsetMin().x, 30 / (400.0f / 72), 1e-4f);
    EXPECT_NEAR(engine::RectTransform::Require(panel).OffsetMax().x, -30 / (400.0f / 72), 1e-4f);

    // The window moves to a screen of another density: the next fit uses the new scale.
    Screen::SetDpi(200);
    panel.SetTag("SafeArea");
    OrientationChangeListener::Instance();
    world.Step();
    // The left inset of 60 pixels at 200 / 72 = 2.78 pixels a unit gives 21.6 units. With the old
    // scale it would be 10.8.
    Screen::SetSafeArea(Rect(60, 0, 2280, 1080));
    world.Step();
    EXPECT_NEAR(engine::RectTransform::Require(panel).OffsetMin().x, 60 / (200.0f / 72), 1e-4f);
}

TEST(UIMoveToSafeArea, MovesAnElementClearOfTheEdgesItIsBoundTo) {
    struct Case {
        const char* what;
        Rect safeArea;  // on a 1080 x 2340 portrait screen (canvas units = pixels)
        Vector2 initial;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*setUp)(UIMoveToSafeArea&);
        Vector2 expected;
    };
    // The insets follow from the rectangles: 2340 - 2296 = 44 at the top, 1080 - 1050 = 30 at the
    // right. When a side has an inset and its own offset is added, the expected distance is inset
    // + offset - 4: 44 + 20 - 4 = 60 at the top, 48 + 10 - 4 = 54 at the bottom. Without an inset
    // the offset stays as it is. A padding further from the edge wins, so -70 replaces -60.
    const Case cases[] = {
        {"top with its own offset under a 44 cut-out", {0, 0, 1080, 2296}, {0, -20},
         [](UIMoveToSafeArea& m) { m.Top = m.AddOffsetTop = true; }, {0, -60}},
        {"top with its own offset, no cut-out", {0, 0, 1080, 2340}, {0, -20},
         [](UIMoveToSafeArea& m) { m.Top = m.AddOffsetTop = true; }, {0, -20}},
        {"top without its offset", {0, 0, 1080, 2296}, {0, -20}, [](UIMoveToSafeArea& m) { m.Top = true; }, {0, -44}},
        {"top limited by the padding", {0, 0, 1080, 2296}, {0, -20},
         [](UIMoveToSafeArea& m) {
             m.Top = m.AddOffsetTop = true;
             m.OrientationPaddingMins = {{ScreenOrientation::Portrait, {0, -70}}};
         },
         {0, -70}},
        {"right with its own offset by a 30 cut-out", {0, 0, 1050, 2340}, {-16, 5},
         [](UIMoveToSafeArea& m) { m.Right = m.AddOffsetRight = true; }, {-42, 5}},
        {"bottom with its own offset above a 48 bar", {0, 48, 1080, 2292}, {7, 10},
         [](UIMoveToSafeArea& m) { m.Bottom = m.AddOffsetBottom = true; }, {7, 54}},
        {"top and left: the left keeps the new height", {30, 0, 1050, 2310}, {12, -20},
         [](UIMoveToSafeArea& m) { m.Top = m.Left = m.AddOffsetLeft = true; }, {38, -30}},
        {"no side: stays", {30, 0, 1050, 2310}, {12, -20}, [](UIMoveToSafeArea&) {}, {12, -20}},
    };
    for (const Case& c : cases) {
        engine::test::World world;
        engine::test::UiKit ui(1080, 2340);
        Screen::SetSafeArea(c.safeArea);
        // Every case is anchored to the top right corner, the bottom and left ones too: what they
        // check is the change of AnchoredPosition.
        engine::GameObject& element = ui.Element("Element", nullptr, c.initial, {50, 50}, {1, 1}, {1, 1});
        // Off while the component is added and set up, so that its fields are complete before it
        // first becomes active.
        element.SetActive(false);
        auto* move = element.AddComponent<UIMoveToSafeArea>();
        move->Portrait = true;
        c.setUp(*move);
        element.SetActive(true);
        world.Step();
        EXPECT_EQ(engine::RectTransform::Require(element).AnchoredPosition(), c.expected) << c.what;
    }
}

TEST(UIMoveToSafeArea, OutsideItsOrientationsThePaddingOfTheLastMatchingEntryPlacesIt) {
    engine::test::World world;
    engine::test::UiKit ui;
    PhoneScreen::Landscape();
    engine::GameObject& element = ui.Element("Timer", nullptr, {40, -20}, {50, 50}, {0, 1}, {0, 1});
    element.SetTag("SafeArea");
    element.SetActive(false);
    auto* move = element.AddComponent<UIMoveToSafeArea>();
    move->Top = move->Portrait = true;  // not moved in landscape
    // Two entries match landscape. The later one counts, so y becomes 120 and not 60, while its x
    // of 0 leaves the 40 alone.
    move->OrientationPaddingMins = {{ScreenOrientation::LandscapeLeft, {0, 60}},
                                    {ScreenOrientation::Portrait, {10, -50}},
                                    {ScreenOrientation::LandscapeLeft, {0, 120}}};
    element.SetActive(true);
    OrientationChangeListener::Instance();
    world.Step();
    EXPECT_EQ(engine::RectTransform::Require(element).AnchoredPosition(), Vector2(40, 120));

    // Turned to portrait (top inset 30): moved below the cut-out, and at least 50 below the top.
    PhoneScreen::Portrait();
    world.Step();
    EXPECT_EQ(engine::RectTransform::Require(element).AnchoredPosition(), Vector2(40, -50));
    // Without entries nothing places the element in landscape, so its first position has to come
    // back instead of the -50 from portrait.
    move->OrientationPaddingMins.clear();
    PhoneScreen::Landscape();
    world.Step();
    EXPECT_EQ(engine::RectTransform::Require(element).AnchoredPosition(), Vector2(40, -20)) << "back where the scene had it";
}

}  // namespace
}  // namespace game
