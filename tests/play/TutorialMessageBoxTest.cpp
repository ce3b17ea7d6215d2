/*
 * Builds a message box and its margin panels from inline scene JSON on a phone-sized canvas, then
 * checks the width and position it gives itself. The string constants and Box() supply the JSON,
 * BoxFixture turns it into objects under the canvas, and the tests read the result back as
 * anchored values and as screen corners. Each test sets the screen before building and steps the
 * world before reading. Portrait is 1080 by 2340 units, landscape 2340 wide.
 */
#include "platform/core/SceneBuild.h"
#include "platform/gui/RectTransform.h"
#include "play/TutorialMessageBox.h"
#include "support/PhoneScreen.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/OrientationChangeListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::test::PhoneScreen;

// Margin elements of the phone's canvas: a 150-high top bar inset 30 from the top, a 200-wide
// left panel and a 300-wide right panel, each flush with its edge.
constexpr const char* TopBar =
    R"({"name": "TopBar", "components": [{"type": "RectTransform", "AnchorMin": [0, 1], "AnchorMax": [1, 1],
        "Pivot": [0.5, 1], "AnchoredPosition": [0, -30], "SizeDelta": [0, 150]}]})";
constexpr const char* LeftPanel =
    R"({"name": "LeftPanel", "components": [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 1],
        "Pivot": [0, 0.5], "SizeDelta": [200, 0]}]})";
constexpr const char* RightPanel =
    R"({"name": "RightPanel", "components": [{"type": "RectTransform", "AnchorMin": [1, 0], "AnchorMax": [1, 1],
        "Pivot": [1, 0.5], "SizeDelta": [300, 0]}]})";

// The box, anchored and pivoted at the canvas's bottom centre, 200 high, at (0, 100) as placed,
// with the margins that `refs` name ("_topMarginRectTransform": {"ref": "TopBar"}, ...).
std::string Box(float width, const std::string& refs) {
    // A non-empty refs brings no comma of its own, as one is put before it here; an empty one
    // leaves the component with no margins at all.
    return R"({"name": "TutorialBox", "tag": "SafeArea", "components": [
        {"type": "RectTransform", "AnchorMin": [0.5, 0], "AnchorMax": [0.5, 0], "Pivot": [0.5, 0],
         "AnchoredPosition": [0, 100], "SizeDelta": [)" +
           std::to_string(width) + R"(, 200]},
        {"type": "TutorialMessageBox")" + (refs.empty() ? "" : ", " + refs) + "}]}";
}

constexpr const char* SideMargins =
    R"("_leftMarginRectTransform": {"ref": "LeftPanel"}, "_rightMarginRectTransform": {"ref": "RightPanel"})";
const std::string AllMargins = std::string(R"("_topMarginRectTransform": {"ref": "TopBar"}, )") + SideMargins;

// The world is declared first, so it exists before the canvas is made and is destroyed after it.
struct BoxFixture {
    engine::test::World world;
    engine::test::UiKit ui;

    // Builds the objects as a scene file would and puts them on the canvas; the box is the last.
    RectTransform& Build(const std::string& objects) {
        engine::SceneBuild build("inline", engine::SceneBuild::Kind::Scene);
        // The brackets make a JSON array of the pieces, so callers join them with commas and leave
        // none at the end.
        build.BuildObjects(nlohmann::json::parse("[" + objects + "]"), "/objects", nullptr);
        const std::vector<engine::GameObject*> roots = build.Finish();
        // With false the anchored values written in the JSON survive the move to the canvas, and
        // the expected positions are worked out from those.
        for (engine::GameObject* root : roots) root->transform().SetParent(&ui.CanvasObject().transform(), false);
        return RectTransform::Require(*roots.back());
    }
    // Left and right screen x, and top screen y, of an element as laid out.
    static Vector2 Span(RectTransform& rect) { return {Corner(rect, 0).x, Corner(rect, 2).x}; }
    static float Top(RectTransform& rect) { return Corner(rect, 1).y; }
    // Corners run from bottom left through top left and top right to bottom right, so 0 gives left
    // and bottom, 1 the top and 2 the right.
    static engine::Vector3 Corner(RectTransform& rect, int index) {
        engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return corners[index];
    }
};

TEST(TutorialMessageBox, PortraitPutsItThreeUnitsBelowTheTopMarginNoWiderThanTheCanvas) {
    struct Case {
        float sceneWidth;
        float width;
    };
    // 1200 is wider than the canvas and is cut to 1080; 800 fits and is kept.
    for (const Case c : {Case{1200, 1080}, Case{800, 800}}) {
        BoxFixture f;
        PhoneScreen::Portrait();
        RectTransform& box = f.Build(std::string(TopBar) + "," + Box(c.sceneWidth, R"("_topMarginRectTransform": {"ref": "TopBar"})"));
        f.world.Step();
        EXPECT_FLOAT_EQ(box.Rect().width, c.width) << c.sceneWidth;
        // 2340 - (150 + 30) - 200 - 3
        EXPECT_EQ(box.AnchoredPosition(), Vector2(0, 1957)) << c.sceneWidth;
        RectTransform& top = *f.world.Find<RectTransform>("TopBar");
        // The bar's bottom is at 2340 - 180 = 2160 and the box's top at 1957 + 200 = 2157.
        EXPECT_NEAR(BoxFixture::Corner(top, 0).y - BoxFixture::Top(box), 3, 0.01f);
    }
}

TEST(TutorialMessageBox, LandscapeCentresItBetweenSidePanelsPlacedOnTheCanvas) {
    BoxFixture f;
    PhoneScreen::Landscape();
    RectTransform& box = f.Build(std::string(LeftPanel) + "," + RightPanel + "," + Box(2000, SideMargins));
    f.world.Step();
    EXPECT_FLOAT_EQ(box.Rect().width, 2340 - 500);
    // The free span runs from 200 to 2040, so its middle is 1120, 50 left of the canvas centre at
    // 1170. The height drops from the scene's 100 to 0.
    EXPECT_EQ(box.AnchoredPosition(), Vector2(-50, 0));
    EXPECT_NEAR(BoxFixture::Span(box).x, 200, 0.01f);
    EXPECT_NEAR(BoxFixture::Span(box).y, 2340 - 300, 0.01f);
}

TEST(TutorialMessageBox, LandscapeAddsTheInsetsOfThePanelsContainer) {
    BoxFixture f;
    PhoneScreen::Landscape();
    // The side panels sit in a container inset 30 at the cut-out and 20 on the right.
    const std::string container =
        R"({"name": "SafePanel", "components": [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1],
            "AnchoredPosition": [5, 0], "SizeDelta": [-50, 0]}], "children": [)" +
        std::string(LeftPanel) + "," + RightPanel + "]}";
    // The panels are children here, so the refs name them by path from their container.
    RectTransform& box = f.Build(container + "," +
                                 Box(2000, R"("_leftMarginRectTransform": {"ref": "SafePanel/LeftPanel"},
                                              "_rightMarginRectTransform": {"ref": "SafePanel/RightPanel"})"));
    f.world.Step();
    EXPECT_FLOAT_EQ(box.Rect().width, 2340 - 230 - 320);
    // The container's edges are at 30 and 2320, which puts the free span at 230 to 2020 and its
    // middle at 1125, 45 left of centre.
    EXPECT_EQ(box.AnchoredPosition(), Vector2(-45, 0));
    EXPECT_NEAR(BoxFixture::Span(box).x, 230, 0.01f);
    EXPECT_NEAR(BoxFixture::Span(box).y, 2340 - 320, 0.01f);
}

TEST(TutorialMessageBox, TurningThePhoneLaysItOutAfreshFromItsSceneWidth) {
    BoxFixture f;
    PhoneScreen::Landscape();
    RectTransform& box = f.Build(std::string(TopBar) + "," + LeftPanel + "," + RightPanel + "," + Box(2000, AllMargins));
    // The result is unused; the call is there to have the listener in place before the phone
    // turns.
    OrientationChangeListener::Instance();
    f.world.Step();
    EXPECT_FLOAT_EQ(box.Rect().width, 1840);

    PhoneScreen::Portrait();
    f.world.Step();
    EXPECT_FLOAT_EQ(box.Rect().width, 1080);
    EXPECT_EQ(box.AnchoredPosition(), Vector2(0, 1957));

    PhoneScreen::Landscape();
    f.world.Step();
    // Going back is the telling step: a width cut down from the 1080 of portrait could not grow to
    // 1840 again.
    EXPECT_FLOAT_EQ(box.Rect().width, 1840);
    EXPECT_EQ(box.AnchoredPosition(), Vector2(-50, 0));
}

TEST(TutorialMessageBox, WithoutMarginsItStaysWhereTheScenePutIt) {
    BoxFixture f;
    PhoneScreen::Portrait();
    RectTransform& box = f.Build(Box(800, ""));
    OrientationChangeListener::Instance();
    f.world.Step();
    // The scene's own 100 shows that neither layout ran: portrait would have moved the box up
    // under a bar, landscape down to 0.
    EXPECT_EQ(box.AnchoredPosition(), Vector2(0, 100));
    EXPECT_FLOAT_EQ(box.Rect().width, 800);
    PhoneScreen::Landscape();
    f.world.Step();
    EXPECT_EQ(box.AnchoredPosition(), Vector2(0, 100));
    EXPECT_FLOAT_EQ(box.Rect().width, 800);
}

}  // namespace
}  // namespace game
