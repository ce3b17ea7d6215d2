/*
 * Checks how a rectangle's anchors, pivot, size and offsets become a place on the screen, and how
 * screen points map back into it. Tests set these values on elements of a canvas, run the layout,
 * then compare the results with figures worked out by hand. World positions here are screen pixels
 * with y upwards. The last test counts size notifications over several layouts.
 */
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventHandlers.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/RectTransform.h"
#include "support/UiKit.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs the layout alone, without the rest of a world step.
void LayOut() { Engine::Current().Get<GuiSystem>()->LayOut(); }

TEST(RectTransform, PlacesItsRectangleByAnchorsPivotAndOffsets) {
    test::World world;
    test::UiKit ui(1000, 500);
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;             // local to the pivot
        Vector2 worldPivot;    // screen pixels
    };
    // The anchors mark out part of the 1000 x 500 parent, and the size delta is added to that
    // span. Stretched with insets: 1000 - 20 = 980 by 500 - 40 = 460. With equal anchors the span
    // is zero and the delta is the size itself; centred, 500 + 10 and 250 + 20 put the pivot at
    // 510,270.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {510, 270}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {-40, -30, 40, 30}, {995, 495}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-490, -230, 980, 460}, {500, 250}},
        {"left edge pivot", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {200, 20}, {0, -10, 200, 20}, {30, 250}},
        {"stretched across, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 60}, {-500, 0, 1000, 60}, {500, 8}},
    };
    for (const Case& c : cases) {
        GameObject& o = ui.Element(c.what, nullptr, {}, {}, c.anchorMin, c.anchorMax, false);
        auto& rect = RectTransform::Require(o);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        LayOut();
        EXPECT_EQ(rect.Rect(), c.rect) << c.what;
        const Vector3 pivot = o.transform().Position();
        EXPECT_NEAR(pivot.x, c.worldPivot.x, 1e-3f) << c.what;
        EXPECT_NEAR(pivot.y, c.worldPivot.y, 1e-3f) << c.what;
    }
}

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    test::World world;
    test::UiKit ui(800, 600);
    GameObject& panel = ui.Element("Panel", nullptr, {}, {}, {0, 0}, {1, 1}, false);
    auto& rect = RectTransform::Require(panel);
    // An off-centre pivot, so that offsets worked out as if it were in the middle would come out
    // wrong.
    rect.SetPivot({0.3f, 0.7f});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, -40));
    // The size delta is the difference of the offsets: -30 - 10 = -40 and -40 - 20 = -60. The
    // upper right corner below follows as 800 - 30 = 770 and 600 - 40 = 560.
    EXPECT_EQ(rect.SizeDelta(), Vector2(-40, -60));
    LayOut();
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 10, 1e-3f);
    EXPECT_NEAR(corners[0].y, 20, 1e-3f);
    EXPECT_NEAR(corners[2].x, 770, 1e-3f);
    EXPECT_NEAR(corners[2].y, 560, 1e-3f);

    rect.SetOffsetMax({-100, -40});
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-100, -40));
}

TEST(RectTransform, KeepsItsAnchoredPlaceWhenTheScreenChangesAndFollowsMovesOfItsTransform) {
    test::World world;
    test::UiKit ui(1000, 500);
    GameObject& badge = ui.Element("Badge", nullptr, {-20, -10}, {40, 40}, {1, 1}, {1, 1}, false);
    auto& rect = RectTransform::Require(badge);
    LayOut();
    // Measured from the top right corner: 1000 - 20 = 980 and 500 - 10 = 490.
    EXPECT_EQ(Vector2(badge.transform().Position()), Vector2(980, 490));

    Screen::SetSize(500, 1000);
    LayOut();
    EXPECT_EQ(Vector2(badge.transform().Position()), Vector2(480, 990));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-20, -10));

    // Moving the Transform (a glide in world space) moves the anchored position with it.
    badge.transform().SetPosition({400, 900, 0});
    // The corner is now at 500,1000, so 400,900 is 100 short of it both ways. The value is right
    // before any layout runs, and the layout that follows must not pull the badge back.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-100, -100));
    LayOut();
    EXPECT_EQ(Vector2(badge.transform().Position()), Vector2(400, 900));
}

TEST(RectTransform, MapsScreenPointsThroughScaledAndRotatedParents) {
    test::World world;
    test::UiKit ui(1000, 1000);
    auto* scaler = ui.CanvasObject().AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2);  // a canvas unit is two pixels
    GameObject& parent = ui.Element("Parent", nullptr, {0, 0}, {200, 200}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    parent.transform().SetLocalRotation(90);
    GameObject& child = ui.Element("Child", &parent, {50, 0}, {20, 10}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    LayOut();
    auto& rect = RectTransform::Require(child);

    // The child sits 50 units to the parent's right, which the rotation turns to straight up: 100 pixels.
    EXPECT_NEAR(child.transform().Position().x, 500, 1e-3f);
    EXPECT_NEAR(child.transform().Position().y, 600, 1e-3f);
    Vector2 local;
    // An ASSERT, because after a failure local would hold no result worth checking.
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({490, 600}, local));  // 10 pixels left = 5 units along the child's up
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 5, 1e-3f);
    EXPECT_TRUE(rect.ContainsScreenPoint({492, 615}));    // inside: 7.5 units along x, 4 along y
    EXPECT_FALSE(rect.ContainsScreenPoint({480, 600}));   // 10 units up: past the half height of 5
}

TEST(RectTransform, ReportsSizeChangesSinceItsCreationOrTheLastLayout) {
    test::World world;
    test::UiKit ui(1000, 500);
    struct Listener final : Component, IRectSizeChangedHandler {
        int changes = 0;
        void OnRectSizeChanged() override { ++changes; }
    };
    GameObject& bar = ui.Element("Bar", nullptr, {}, {0, 40}, {0, 0}, {1, 0}, false);  // created 100 x 100, then stretched
    auto* listener = bar.AddComponent<Listener>();
    // The first layout finds 1000 x 40 where the element was created with 100 x 100 and reports
    // once; the second finds nothing new.
    LayOut();
    LayOut();
    EXPECT_EQ(listener->changes, 1);
    Screen::SetSize(800, 500);
    LayOut();
    EXPECT_EQ(listener->changes, 2);
    // A change of height alone, 40 to 50, is enough, and a world step reports it just as a direct
    // layout does.
    RectTransform::Require(bar).SetSizeDelta({0, 50});
    world.Step();
    EXPECT_EQ(listener->changes, 3);
}

}  // namespace
}  // namespace engine
