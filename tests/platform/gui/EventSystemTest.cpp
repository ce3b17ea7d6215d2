/*
 * Drives pointer, drag, selection, navigation and submit input through the event system and checks
 * who hears what, and in which order. Pointer tests put recorders on elements, send presses
 * through the UI kit and compare one shared log with the exact sequence expected. Navigation tests
 * add buttons, then read the current selection or count clicks after moves and submits. Two tests
 * build objects from inline scene JSON: one follows a button's messages, the other the error for
 * an incomplete call.
 */
#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuild.h"
#include "platform/core/Fields.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "support/UiKit.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes every pointer, drag and selection event it gets into a shared log.
struct Recorder final : Component,
                        IPointerDownHandler,
                        IPointerUpHandler,
                        IPointerClickHandler,
                        IBeginDragHandler,
                        IDragHandler,
                        IEndDragHandler,
                        ISelectHandler,
                        IDeselectHandler {
    // Not owned. It has to be set before the first event, since Note writes through it unchecked;
    // Record does so right after adding the component.
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) { log->push_back(gameObject().Name() + " " + what); }
    static std::string At(Vector2 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
    void OnPointerDown(PointerEventData& p) override { Note("down " + At(p.position)); }
    void OnPointerUp(PointerEventData& p) override { Note("up " + At(p.position)); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& p) override { Note("begin " + At(p.position)); }
    void OnDrag(PointerEventData& p) override { Note("drag " + At(p.position)); }
    void OnEndDrag(PointerEventData& p) override { Note("end " + At(p.position)); }
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }
};

// Several recorders share one log, so a test can check the order of events between objects as well
// as on a single one.
Recorder* Record(GameObject& o, std::vector<std::string>& log) {
    auto* r = o.AddComponent<Recorder>();
    r->log = &log;
    return r;
}

using Log = std::vector<std::string>;

TEST(EventSystem, PressReleaseAndClickGoToTheTopmostTarget) {
    test::World world;
    test::UiKit ui(1000, 500);
    Log log;
    // Both are centred on 500,250. Back spans x 300 to 700 and Front 450 to 550, so 500,250 lies
    // in both, and 300,250 in Back alone, exactly on its left edge, which counts as inside.
    GameObject& back = ui.Element("Back", nullptr, {0, 0}, {400, 400});
    GameObject& front = ui.Element("Front", nullptr, {0, 0}, {100, 100});  // later sibling: on top
    Record(back, log);
    Record(front, log);

    ui.Click({500, 250});
    ui.Click({300, 250});
    EXPECT_EQ(log, (Log{"Front down 500,250", "Front up 500,250", "Front click", "Back down 300,250", "Back up 300,250", "Back click"}));

    // Released away from where it went down: the pressed object hears the release, nobody clicks.
    log.clear();
    ui.Events().PointerDown(0, {500, 250});
    ui.Events().PointerUp(0, {300, 250});
    EXPECT_EQ(log, (Log{"Front down 500,250", "Front up 300,250"}));

    // Nothing under the pointer: nothing happens.
    log.clear();
    ui.Click({900, 450});
    EXPECT_TRUE(log.empty());
}

// Its matrix has no inverse; taken as the identity, it caught presses all over the screen.
TEST(EventSystem, AnElementScaledToNothingCatchesNoPress) {
    // Front's rectangle runs from -50 to 50 around its pivot. Read as screen pixels with no
    // transform, that would contain 20,20, which is why the click is made there, far from Front's
    // place at 500,250. Back covers the whole screen and has to get all three events.
    test::World world;
    test::UiKit ui(1000, 500);
    Log log;
    Record(ui.Element("Back", nullptr, {0, 0}, {1000, 500}), log);
    GameObject& front = ui.Element("Front", nullptr, {0, 0}, {100, 100});
    Record(front, log);
    front.transform().SetLocalScale({0, 0, 1});

    ui.Click({20, 20});
    EXPECT_EQ(log, (Log{"Back down 20,20", "Back up 20,20", "Back click"}));
}

// Corner hangs from the top right: its centre goes from 950,450 to 750,550 when the screen becomes
// 800 x 600. The step lays it out at the old size and no step follows the change, so the click
// finds it only if the event system works from an up-to-date layout. At the old place, x 900 to
// 1000, the click would miss.
TEST(EventSystem, APressRightAfterTheScreenChangesFindsElementsWhereTheyNowAre) {
    test::World world;
    test::UiKit ui(1000, 500);
    Log log;
    Record(ui.Element("Corner", nullptr, {-50, -50}, {100, 100}, {1, 1}, {1, 1}), log);
    world.Step();
    Screen::SetSize(800, 600);
    ui.Click({750, 550});
    EXPECT_EQ(log, (Log{"Corner down 750,550", "Corner up 750,550", "Corner click"}));
}

TEST(EventSystem, EventsBubbleToTheFirstReceiverAboveTheHit) {
    test::World world;
    test::UiKit ui;
    Log log;
    GameObject& button = ui.Element("Button", nullptr, {0, 0}, {200, 80});
    ui.Element("Label", &button, {0, 0}, {180, 60});  // an image child that takes nothing itself
    Record(button, log);
    ui.Click(test::UiKit::CenterOf(button));
    EXPECT_EQ(log, (Log{"Button down 640,360", "Button up 640,360", "Button click"}));
}

TEST(EventSystem, CanvasGroupsDecideWhatPointersHit) {
    test::World world;
    test::UiKit ui;
    Log log;
    GameObject& under = ui.Element("Under", nullptr, {0, 0}, {300, 300});
    // Panel is made without an image, so it catches nothing itself; its group governs Over, the
    // child.
    GameObject& panel = ui.Element("Panel", nullptr, {0, 0}, {200, 200}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    GameObject& over = ui.Element("Over", &panel, {0, 0}, {100, 100});
    Record(under, log);
    Record(over, log);
    auto* group = panel.AddComponent<CanvasGroup>();
    const Vector2 centre{640, 360};

    ui.Click(centre);
    group->SetBlocksRaycasts(false);  // hidden panel: the pointer passes through to what lies below
    ui.Click(centre);
    group->SetBlocksRaycasts(true);
    over.GetComponent<Image>()->SetRaycastTarget(false);
    ui.Click(centre);
    EXPECT_EQ(log, (Log{"Over down 640,360", "Over up 640,360", "Over click", "Under down 640,360", "Under up 640,360", "Under click",
                        "Under down 640,360", "Under up 640,360", "Under click"}));
}

TEST(EventSystem, CanvasGroupAlphaMultipliesAndSwitchesAndDownTheTree) {
    test::World world;
    test::UiKit ui;
    GameObject& outer = ui.Element("Outer", nullptr, {}, {100, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    GameObject& inner = ui.Element("Inner", &outer, {}, {100, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    GameObject& leaf = ui.Element("Leaf", &inner, {}, {10, 10});
    auto* a = outer.AddComponent<CanvasGroup>();
    auto* b = inner.AddComponent<CanvasGroup>();
    // Alpha multiplies along the parents, 0.5 x 0.4 = 0.2, and one group that is not interactable
    // is enough to switch off what lies below it.
    a->SetAlpha(0.5f);
    b->SetAlpha(0.4f);
    a->SetInteractable(false);
    CanvasGroup::Effect e = CanvasGroup::EffectOn(leaf);
    EXPECT_FLOAT_EQ(e.alpha, 0.2f);
    EXPECT_FALSE(e.interactable);
    EXPECT_TRUE(e.blocksRaycasts);

    // Inner now cuts off Outer: the leaf keeps Inner's 0.4 alone and is interactable again.
    b->SetIgnoreParentGroups(true);
    e = CanvasGroup::EffectOn(leaf);
    EXPECT_FLOAT_EQ(e.alpha, 0.4f);
    EXPECT_TRUE(e.interactable);

    world.Step();
    // Outer and Inner were made without an image, so the leaf is the canvas's one element, and it
    // carries the combined alpha.
    const auto& elements = ui.Canvas().Elements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_FLOAT_EQ(elements[0].alpha, 0.4f);
}

TEST(EventSystem, DragsBeginPastTheThresholdAndEndAtTheRelease) {
    test::World world;
    test::UiKit ui;
    Log log;
    GameObject& knob = ui.Element("Knob", nullptr, {0, 0}, {100, 100});
    Record(knob, log);
    ui.Events().SetDragThreshold(10);
    // 645 is 5 pixels from the press, within the threshold of 10, so nothing is sent. 655 is 15
    // away: begin and the first drag both arrive there. The release is still over the knob, which
    // covers x 590 to 690, so it clicks as well, and the end comes last.
    ui.Drag({640, 360}, {{645, 360}, {655, 360}, {680, 380}});
    EXPECT_EQ(log, (Log{"Knob down 640,360", "Knob begin 655,360", "Knob drag 655,360", "Knob drag 680,380", "Knob up 680,380",
                        "Knob click", "Knob end 680,380"}));

    // A drag that leaves the object still ends on it, and is no click anywhere else.
    log.clear();
    ui.Drag({640, 360}, {{900, 600}});
    EXPECT_EQ(log, (Log{"Knob down 640,360", "Knob begin 900,600", "Knob drag 900,600", "Knob up 900,600", "Knob end 900,600"}));
}

TEST(EventSystem, SelectionSendsDeselectThenSelectAndFollowsPresses) {
    test::World world;
    test::UiKit ui;
    Log log;
    GameObject& a = ui.Element("A", nullptr, {-200, 0}, {100, 50});
    GameObject& b = ui.Element("B", nullptr, {200, 0}, {100, 50});
    // The Button is what makes a press select the object: elements with only a recorder, as in the
    // tests above, log no select when pressed.
    a.AddComponent<Button>();
    b.AddComponent<Button>();
    Record(a, log);
    Record(b, log);
    EventSystem& events = ui.Events();

    events.SetSelectedGameObject(&a);
    events.SetSelectedGameObject(&a);  // already selected: nothing
    events.SetSelectedGameObject(&b);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &b);
    events.SetSelectedGameObject(nullptr);
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(log, (Log{"A select", "A deselect", "B select", "B deselect"}));

    // Pressing a button selects it; pressing empty space clears the selection.
    log.clear();
    // A sits at 640 - 200 = 440. The selection changes before the press is delivered, so select
    // comes ahead of down.
    ui.Click(test::UiKit::CenterOf(a));
    EXPECT_EQ(events.CurrentSelectedGameObject(), &a);
    ui.Click({640, 700});
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(log, (Log{"A select", "A down 440,360", "A up 440,360", "A click", "A deselect"}));

    // Switching the selected object off lets go of it, and it hears so.
    log.clear();
    events.SetSelectedGameObject(&b);
    b.SetActive(false);
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(log, (Log{"B select", "B deselect"}));
}

TEST(EventSystem, NavigationMovesToTheNearestInteractableControlInTheDirection) {
    test::World world;
    test::UiKit ui;
    // A 3 x 2 grid of buttons: row y = 100 above row y = -100.
    Button* grid[2][3];
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // Columns stand at x -200, 0 and 200, and names read row, then column: B02 is the
            // right end of the upper row.
            GameObject& o = ui.Element("B" + std::to_string(row) + std::to_string(col), nullptr, {(col - 1) * 200.0f, 100 - row * 200.0f}, {120, 60});
            grid[row][col] = o.AddComponent<Button>();
        }
    EventSystem& events = ui.Events();
    auto selected = [&] { return events.CurrentSelectedGameObject() ? events.CurrentSelectedGameObject()->Name() : std::string("none"); };
    grid[0][0]->Select();
    events.Move(MoveDirection::Right);
    EXPECT_EQ(selected(), "B01");
    events.Move(MoveDirection::Down);
    EXPECT_EQ(selected(), "B11");
    events.Move(MoveDirection::Down);  // nothing below: stays
    EXPECT_EQ(selected(), "B11");

    // A control that is not interactable, itself or through its group, is passed over.
    grid[1][2]->SetInteractable(false);
    // From B11 the row neighbour B12 is out, and B01 is straight up rather than to the right,
    // which leaves B02, 200 right and 200 up.
    events.Move(MoveDirection::Right);
    EXPECT_EQ(selected(), "B02") << "goes to the nearest interactable control to the right, up a row";
    auto* group = grid[0][1]->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // B01 is switched off by its group. B00, 400 straight to the left, is chosen over B11, which
    // is 200 left and 200 down, so the choice is not made by direct distance alone.
    events.Move(MoveDirection::Left);
    EXPECT_EQ(selected(), "B00");

    // Vertical-only and explicit navigation.
    grid[0][0]->SetNavigation(Selectable::NavigationMode::Vertical);
    events.Move(MoveDirection::Right);
    EXPECT_EQ(selected(), "B00");
    // The fourth argument is the control that a move to the right goes to.
    grid[0][0]->SetExplicitNavigation(nullptr, nullptr, nullptr, grid[0][2]);
    events.Move(MoveDirection::Right);
    EXPECT_EQ(selected(), "B02");
}

// Of the four attempts only the second counts: the first finds nothing selected and no first
// control, and the last two, a submit and a click, meet a group that is not interactable.
TEST(EventSystem, SubmitPressesTheSelectedButtonUnlessItIsNotInteractable) {
    test::World world;
    test::UiKit ui;
    auto* button = ui.Element("Play", nullptr, {}, {100, 40}).AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    EventSystem& events = ui.Events();
    events.Submit();  // nothing selected
    button->Select();
    events.Submit();
    auto* group = button->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    events.Submit();
    ui.Click(test::UiKit::CenterOf(button->gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, WithNothingSelectedNavigationStartsAtTheFirstSelectedControl) {
    test::World world;
    test::UiKit ui;
    GameObject& panel = ui.Element("Dialog", nullptr, {}, {400, 400});
    auto* group = panel.AddComponent<CanvasGroup>();
    auto* upper = ui.Element("Upper", &panel, {0, 100}, {200, 60}).AddComponent<Button>();
    auto* lower = ui.Element("Lower", &panel, {0, -100}, {200, 60}).AddComponent<Button>();
    int upperClicks = 0, lowerClicks = 0;
    upper->OnClick().AddListener([&] { ++upperClicks; });
    lower->OnClick().AddListener([&] { ++lowerClicks; });
    EventSystem& events = ui.Events();
    auto selected = [&] { return events.CurrentSelectedGameObject() ? events.CurrentSelectedGameObject()->Name() : std::string("none"); };

    events.Move(MoveDirection::Down);
    EXPECT_EQ(selected(), "none") << "no first-selected control: nothing to start from";
    events.SetFirstSelectedGameObject(&upper->gameObject());
    events.Move(MoveDirection::Down);
    EXPECT_EQ(selected(), "Upper") << "the first press shows where navigation starts";
    events.Move(MoveDirection::Down);
    EXPECT_EQ(selected(), "Lower");

    // A submit with nothing selected selects the first control and presses it.
    events.SetSelectedGameObject(nullptr);
    events.Submit();
    EXPECT_EQ(selected(), "Upper");
    EXPECT_EQ(upperClicks, 1);

    // A selection left in a closed panel counts as none; a first control there is not taken.
    events.SetSelectedGameObject(&lower->gameObject());
    // Lower was selected but cannot be used, and the fallback, Upper, is in the same closed panel,
    // so neither count moves.
    group->SetInteractable(false);
    events.Submit();
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_EQ(upperClicks, 1) << "the first-selected control's panel is closed too";
    group->SetInteractable(true);
    events.SetSelectedGameObject(nullptr);
    events.SetFirstSelectedGameObject(&lower->gameObject());
    lower->gameObject().SetActive(false);
    events.Move(MoveDirection::Down);
    EXPECT_EQ(selected(), "none") << "an inactive first control is not selected";
}

// Registered so that a scene file can place it.
struct ButtonMessageProbe final : Component {
    std::vector<std::string> heard;
    // True means the message was taken. OnNothing gets false, and the test below expects exactly
    // one warning, which names it.
    bool OnMessage(std::string_view message) override {
        if (message != "OnPlayPressed") return false;
        heard.emplace_back(message);
        return true;
    }
};
ENGINE_REGISTER_COMPONENT(ButtonMessageProbe);

TEST(EventSystem, AButtonNamedInASceneFileSendsItsMessagesInOrderThenRunsCodeHandlers) {
    test::World world;
    test::UiKit ui;
    SceneBuild build("inline", SceneBuild::Kind::Scene);
    build.BuildObjects(nlohmann::json::parse(R"([
        {"name": "GameController", "components": [{"type": "ButtonMessageProbe"}]},
        {"name": "Play", "components": [
            {"type": "RectTransform", "SizeDelta": [100, 40]},
            {"type": "Image"},
            {"type": "Button", "OnClick": [
                {"target": {"ref": "GameController"}, "message": "OnPlayPressed"},
                {"target": {"ref": "GameController"}, "message": "OnNothing"}]}]}
    ])"), "/objects", nullptr);
    auto roots = build.Finish();
    // Built as a root, the button has to go under the canvas before a click can reach it.
    roots[1]->transform().SetParent(&ui.CanvasObject().transform(), false);
    auto* probe = roots[0]->GetComponent<ButtonMessageProbe>();
    std::vector<std::string> order;
    // Notes how many messages the probe had heard when the code handler ran; 1 shows that the
    // scene's calls came first.
    roots[1]->GetComponent<Button>()->OnClick().AddListener([&] { order.push_back("code, after " + std::to_string(probe->heard.size())); });
    std::vector<std::string> warnings;
    // Qualified because plain Log in this namespace is the vector of strings above. The previous
    // sink is put back before the checks: the lambda refers to a local, and a failed ASSERT leaves
    // the test at once.
    auto previous = engine::Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });

    ui.Click({640, 360});
    engine::Log::SetSink(previous);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"OnPlayPressed"}));
    EXPECT_EQ(order, (std::vector<std::string>{"code, after 1"}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("OnNothing"), std::string::npos) << warnings[0];
}

TEST(EventSystem, ASceneFileButtonCallNeedsATargetAndAMessage) {
    test::World world;
    SceneBuild build("inline", SceneBuild::Kind::Scene);
    const auto bad = nlohmann::json::parse(R"([{"name": "Play", "components": [{"type": "Button", "OnClick": [{"message": "OnPlayPressed"}]}]}])");
    try {
        build.BuildObjects(bad, "/objects", nullptr);
        // FAIL returns from the test, so a load that does not throw cannot pass unnoticed.
        FAIL() << "the load should fail";
    } catch (const SceneError& e) {
        // The error has to name the faulty entry by its place in the scene: object 0, component 0,
        // call 0 of OnClick.
        EXPECT_NE(std::string(e.what()).find("/objects/0/components/0/OnClick/0"), std::string::npos) << e.what();
    }
}

}  // namespace
// A group faded out but left interactable (a panel hidden by its alpha alone): its controls are
// passed over by navigation and take no submit.
TEST(EventSystem, AControlThatDoesNotShowIsNoNavigationTarget) {
    test::World world;
    test::UiKit ui;
    auto* top = ui.Element("Top", nullptr, {0, 200}, {200, 60}).AddComponent<Button>();
    // Top, Hidden and Bottom stand in one column at y 200, 0 and -200, so Hidden would be the
    // nearest below Top if it counted.
    GameObject& faded = ui.Element("Faded", nullptr, {0, 0}, {400, 100});
    faded.AddComponent<CanvasGroup>()->SetAlpha(0);
    auto* hidden = ui.Element("Hidden", &faded, {0, 0}, {200, 60}).AddComponent<Button>();
    auto* bottom = ui.Element("Bottom", nullptr, {0, -200}, {200, 60}).AddComponent<Button>();
    int hiddenClicks = 0;
    hidden->OnClick().AddListener([&] { ++hiddenClicks; });
    EventSystem& events = ui.Events();
    top->Select();
    events.Move(MoveDirection::Down);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &bottom->gameObject());
    // Selected by hand, to show that submit makes its own check and does not rely on navigation
    // having skipped the control.
    hidden->Select();
    events.Submit();
    EXPECT_EQ(hiddenClicks, 0);
}

// A dialog over a panel: while the dialog's modal group shows, moves and submits stay inside
// it, a selection left behind it is replaced by its first control, and of two dialogs the one
// drawn last holds navigation. A hidden modal group holds nothing.
TEST(EventSystem, AShowingModalGroupHoldsNavigationAndSubmit) {
    test::World world;
    test::UiKit ui;
    auto* behind = ui.Element("Behind", nullptr, {0, -250}, {200, 60}).AddComponent<Button>();
    auto dialog = [&](const std::string& name, Vector2 at) {
        GameObject& panel = ui.Element(name, nullptr, at, {400, 300});
        auto* group = panel.AddComponent<CanvasGroup>();
        group->SetModal(true);
        // Right is created before Left, so a first control picked by creation order would be the
        // wrong one; reading order gives Left.
        ui.Element(name + "Right", &panel, {100, 0}, {120, 60}).AddComponent<Button>();
        ui.Element(name + "Left", &panel, {-100, 0}, {120, 60}).AddComponent<Button>();
        return group;
    };
    CanvasGroup* first = dialog("First", {0, 100});
    CanvasGroup* second = dialog("Second", {0, 100});
    int behindClicks = 0;
    behind->OnClick().AddListener([&] { ++behindClicks; });
    EventSystem& events = ui.Events();
    auto selected = [&] { return events.CurrentSelectedGameObject() ? events.CurrentSelectedGameObject()->Name() : std::string("none"); };

    // Fully transparent, Second holds nothing, which leaves First in charge although it lies
    // underneath.
    second->SetAlpha(0);
    behind->Select();
    events.Submit();
    EXPECT_EQ(behindClicks, 0) << "a control behind a showing dialog takes no submit";
    EXPECT_EQ(selected(), "FirstLeft") << "its first control in reading order is selected instead";
    events.Move(MoveDirection::Down);
    EXPECT_EQ(selected(), "FirstLeft") << "nothing below it inside the dialog";
    events.Move(MoveDirection::Right);
    EXPECT_EQ(selected(), "FirstRight");

    second->SetAlpha(1);
    // FirstRight is selected but now outside the dialog in charge, so the move lands on Second's
    // first control and not on FirstLeft.
    events.Move(MoveDirection::Left);
    EXPECT_EQ(selected(), "SecondLeft") << "the dialog drawn last holds navigation";
    EXPECT_EQ(CanvasGroup::ModalScope(), &second->gameObject());

    // Either way of closing will do: First is transparent, Second is not interactable. With no
    // modal scope left, the button behind can be selected and pressed.
    first->SetAlpha(0);
    second->SetInteractable(false);
    EXPECT_EQ(CanvasGroup::ModalScope(), nullptr);
    behind->Select();
    events.Submit();
    EXPECT_EQ(behindClicks, 1);
}

}  // namespace engine
