// The UI layout skips passes and keeps per-object results while nothing they depend on changes:
// after any change, the next layout is the one a layout from scratch gives.
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "support/UiKit.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace engine {
namespace {

// Every element of the canvas as the last layout left it: where its corners are on screen, its
// alpha, whether it blocks pointers, its tint.
std::string Picture(Canvas& canvas) {
    std::ostringstream out;
    for (const Canvas::Element& e : canvas.Elements()) {
        out << e.graphic->gameObject().Name();
        const Rect& r = e.rect;
        // Two opposite corners are enough to show a move, a new size or a turn: a 100 x 50 element
        // turned by 90 degrees has its lower left corner go from (-50,-25) to (25,-50) around its
        // centre.
        for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y + r.height}}) {
            const Vector3 p = e.toWorld.Apply(Vector3(corner));
            // Rounded to whole pixels, so that a tiny float difference between two layouts does
            // not count as a change.
            out << " " << std::lround(p.x) << "," << std::lround(p.y);
        }
        // A button's state is not printed as such; a press or a switch to not interactable has to
        // show in what is printed here, such as the tint.
        const Color tint = e.graphic->Tint();
        out << " a" << e.alpha << (e.blocksRaycasts ? " blocks" : "") << " tint" << tint.r << "," << tint.g << "\n";
    }
    return out.str();
}

// A small UI, laid out once before a test changes it. LaidOut takes the picture a layout gives
// when it may reuse its results, FromScratch the one it gives when it may not.
struct Panel {
    // Members are initialised in this order, and later ones use earlier ones: gui needs a current
    // engine, scaler and the elements need the kit's canvas. Reordering them would break the
    // setup.
    test::World world;
    test::UiKit ui;
    GuiSystem& gui = *Engine::Current().Get<GuiSystem>();
    CanvasScaler& scaler = *ui.CanvasObject().AddComponent<CanvasScaler>();
    GameObject& panel = ui.Element("Panel", nullptr, {0, 0}, {600, 400});
    CanvasGroup& group = *panel.AddComponent<CanvasGroup>();
    GameObject& a = ui.Element("A", &panel, {-100, 0}, {100, 50});
    GameObject& b = ui.Element("B", &panel, {100, 0}, {100, 50});
    GameObject& bare = *GameObject::Create("Bare");  // no rectangle yet
    Button& button = *ui.Element("Button", &panel, {0, -100}, {120, 40}).AddComponent<Button>();

    Panel() {
        // Below 1, so that switching the group off shows in the alphas too.
        group.SetAlpha(0.8f);
        bare.transform().SetParent(&panel.transform(), false);
        world.Step();
    }
    std::string LaidOut() {
        gui.LayOut();
        return Picture(ui.Canvas());
    }
    std::string FromScratch() {
        // Reports a change of shape without making one, so the next layout cannot lean on what it
        // kept.
        SceneChanges::ShapeChanged();
        return LaidOut();
    }
};

TEST(LayoutReuse, TheLayoutAfterAChangeIsTheOneFromScratch) {
    struct Case {
        const char* what;
        std::function<void(Panel&)> change;
    };
    const Case cases[] = {
        {"a Transform moved", [](Panel& p) { p.a.transform().SetLocalPosition({-150, 20, 0}); }},
        {"a Transform turned", [](Panel& p) { p.a.transform().SetLocalRotation(90); }},
        {"a parent scaled", [](Panel& p) { p.panel.transform().SetLocalScale({0.5f, 0.5f, 1}); }},
        {"a size", [](Panel& p) { RectTransform::Require(p.a).SetSizeDelta({300, 10}); }},
        {"an anchor", [](Panel& p) { RectTransform::Require(p.a).SetAnchorMin({0, 0}); }},
        {"an offset", [](Panel& p) { RectTransform::Require(p.b).SetOffsetMax({300, 100}); }},
        {"a group's alpha", [](Panel& p) { p.group.SetAlpha(0.25f); }},
        {"a group's pointers", [](Panel& p) { p.group.SetBlocksRaycasts(false); }},
        {"a group's interactable", [](Panel& p) { p.group.SetInteractable(false); }},
        {"a group switched off", [](Panel& p) { p.group.SetEnabled(false); }},
        {"a button's interactable", [](Panel& p) { p.button.SetInteractable(false); }},
        {"a button pressed", [](Panel& p) { p.ui.Events().PointerDown(0, test::UiKit::CenterOf(p.button.gameObject())); }},
        {"an object hidden", [](Panel& p) { p.a.SetActive(false); }},
        {"a graphic switched off", [](Panel& p) { p.b.GetComponent<Image>()->SetEnabled(false); }},
        {"siblings reordered", [](Panel& p) { p.a.transform().SetSiblingIndex(-1); }},
        {"a child added", [](Panel& p) { p.ui.Element("C", &p.panel, {0, 100}, {50, 50}); }},
        {"a rectangle added to an object", [](Panel& p) {
             // Require gives the bare object its rectangle, and the image puts it among the
             // canvas's elements, without which the picture would not show it.
             RectTransform::Require(p.bare).SetSizeDelta({20, 20});
             p.bare.AddComponent<Image>();
         }},
        {"a child reparented", [](Panel& p) { p.b.transform().SetParent(&p.ui.CanvasObject().transform(), false); }},
        {"an object destroyed", [](Panel& p) {
             GameObject::Destroy(&p.a);
             p.world.Step();
         }},
        {"the canvas's parent moved", [](Panel& p) {
             GameObject* holder = GameObject::Create("Holder");
             p.ui.CanvasObject().transform().SetParent(&holder->transform(), false);
             // Lays out with the holder already in place, so that its move is the only change left
             // for the next layout to notice.
             p.LaidOut();
             holder->transform().SetLocalPosition({30, 40, 0});
         }},
        {"the screen resized", [](Panel&) { Screen::SetSize(640, 360); }},
        {"the scale factor", [](Panel& p) { p.scaler.SetScaleFactor(2); }},
    };
    for (const Case& c : cases) {
        Panel p;
        const std::string before = p.LaidOut();
        c.change(p);
        // Has to be taken before the layout from scratch, which would cover up a result wrongly
        // kept. The check against the earlier picture guards the case itself: a change that does
        // not show would prove nothing.
        const std::string after = p.LaidOut();
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(after, p.FromScratch()) << c.what;
    }
}

TEST(LayoutReuse, ASkippedLayoutLeavesTheLastOneStanding) {
    Panel p;
    const std::string laidOut = p.LaidOut();
    p.world.Step(3);
    // Idle steps may skip the layout, but the elements must still be there and match what a full
    // layout gives.
    EXPECT_EQ(p.LaidOut(), laidOut);
    EXPECT_EQ(p.FromScratch(), laidOut);
}

}  // namespace
}  // namespace engine
