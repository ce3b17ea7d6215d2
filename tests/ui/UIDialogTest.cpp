/*
 * Drives a dialog made in code through its show, hide and button calls, and through real clicks,
 * submits and moves on the kit's event system. The dialog's state is read from its canvas group,
 * and the order of its events from a log of strings. A pressed button raises its event, and the
 * dialog hides itself only if that event has no listener, which many of the checks rely on.
 */
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;

// A dialog laid out on the kit's canvas: group on its object, the message and three buttons
// whose clicks call the dialog as a scene binds them. `active` false: the object starts off.
UIDialog* MakeDialog(engine::test::UiKit& ui, bool active = true) {
    GameObject& dialog = ui.Element("Dialog", nullptr, {}, {600, 400}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    // Set before any component is added, so with `active` false the components never see an active
    // object.
    dialog.SetActive(active);
    dialog.AddComponent<engine::CanvasGroup>();
    ui.Element("Message", &dialog, {0, 120}, {560, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, false).AddComponent<engine::Text>();
    const char* buttons[] = {"UpperButton", "MiddleButton", "BottomButton"};
    // The centres lie at y 20, -80 and -180. At a height of 80 that leaves gaps of 20, so a click
    // on one centre cannot hit another button.
    for (int i = 0; i < 3; ++i) ui.Element(buttons[i], &dialog, {0, 20.0f - i * 100}, {300, 80}).AddComponent<engine::Button>();
    // Added after the children, so the message and the buttons are there when it looks for them.
    auto* component = dialog.AddComponent<UIDialog>();
    for (int i = 0; i < 3; ++i) {
        auto* button = dialog.transform().Find(buttons[i])->gameObject().GetComponent<engine::Button>();
        // Gives "UpperButtonPressed" and so on, the names OnMessage is called with.
        const std::string message = std::string(buttons[i]) + "Pressed";
        // The text is captured by copy, because the local string is gone before any click comes.
        button->OnClick().AddListener([component, message] { component->OnMessage(message); });
    }
    return component;
}

// Records the order of show and hide. The listeners keep `this`, so the object must stay in place
// after Watch and outlive the last event raised.
struct Events {
    std::vector<std::string> log;
    void Watch(UIDialog& d) {
        d.OnDialogShow.AddListener([this] { log.push_back("show"); });
        d.OnDialogHide.AddListener([this] { log.push_back("hide"); });
    }
};

TEST(UIDialog, AButtonNoScreenClaimedHidesTheDialogAndOneWithAHandlerOnlyRaisesIt) {
    struct Case {
        // Pointers to members let one loop body run the same steps for all three buttons.
        const char* button;
        engine::Event<> UIDialog::*event;
        void (UIDialog::*press)();
    };
    const Case cases[] = {{"upper", &UIDialog::OnUpperButtonPressed, &UIDialog::UpperButtonPressed},
                          {"middle", &UIDialog::OnMiddleButtonPressed, &UIDialog::MiddleButtonPressed},
                          {"bottom", &UIDialog::OnBottomButtonPressed, &UIDialog::BottomButtonPressed}};
    for (const Case& c : cases) {
        engine::test::World world;
        engine::test::UiKit ui;
        UIDialog* dialog = MakeDialog(ui);
        Events events;
        events.Watch(*dialog);
        dialog->Show();
        (dialog->*c.press)();
        EXPECT_FALSE(dialog->IsVisible()) << c.button;
        EXPECT_EQ(events.log, (std::vector<std::string>{"show", "hide"})) << c.button;

        // Second half on the same dialog: now the event has a listener, so the press must leave
        // the dialog open.
        events.log.clear();
        dialog->Show();
        (dialog->*c.event).AddListener([&] { events.log.push_back("handler"); });
        (dialog->*c.press)();
        EXPECT_TRUE(dialog->IsVisible()) << c.button;
        EXPECT_EQ(events.log, (std::vector<std::string>{"show", "handler"})) << c.button;
    }
}

TEST(UIDialog, ShowAndHideActAndRaiseOnEveryCall) {
    engine::test::World world;
    engine::test::UiKit ui;
    UIDialog* dialog = MakeDialog(ui);
    auto* group = dialog->GetComponent<engine::CanvasGroup>();
    Events events;
    events.Watch(*dialog);
    dialog->Show();
    dialog->Show();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    dialog->Hide();
    dialog->Hide();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(events.log, (std::vector<std::string>{"show", "show", "hide", "hide"}));

    group->SetAlpha(0.1f);  // some other code fading it
    // Alpha 0.1 after a Hide counts as visible: the answer follows the group's alpha, not the last
    // call of Show or Hide.
    EXPECT_TRUE(dialog->IsVisible());
    dialog->SetMessage("Ready?");
    EXPECT_EQ(dialog->transform().Find("Message")->gameObject().GetComponent<engine::Text>()->GetText(), "Ready?");
}

TEST(UIDialog, AHiddenDialogsButtonsTakeNoClicksAndNoNavigation) {
    engine::test::World world;
    engine::test::UiKit ui;
    UIDialog* dialog = MakeDialog(ui);
    GameObject& outside = ui.Element("Elsewhere", nullptr, {0, 300}, {200, 60});
    auto* elsewhere = outside.AddComponent<engine::Button>();
    int upper = 0;
    dialog->OnUpperButtonPressed.AddListener([&] { ++upper; });
    const engine::Vector2 upperAt = engine::test::UiKit::CenterOf(dialog->UpperButton()->gameObject());

    dialog->Hide();
    ui.Click(upperAt);
    // This button sits at y 300, above the dialog's buttons, so Down would reach them if they
    // still took navigation.
    elsewhere->Select();
    ui.Events().Move(engine::MoveDirection::Down);
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(ui.Events().CurrentSelectedGameObject(), &outside);

    dialog->Show();
    EXPECT_EQ(ui.Events().CurrentSelectedGameObject(), &dialog->UpperButton()->gameObject()) << "it takes the selection";
    ui.Events().Submit();
    ui.Click(upperAt);
    // One from the submit on the selected button, one from the click. The listener keeps the
    // dialog open between the two.
    EXPECT_EQ(upper, 2);
}

TEST(UIDialog, ADialogWhoseObjectWasNeverActivatedStillShowsAndReports) {
    engine::test::World world;
    engine::test::UiKit ui;
    UIDialog* dialog = MakeDialog(ui, false);
    Events events;
    events.Watch(*dialog);
    // The buttons must be found even though the component has never been on an active object.
    ASSERT_NE(dialog->UpperButton(), nullptr);
    dialog->Show();
    EXPECT_TRUE(dialog->IsVisible());
    // Nothing listens to this button, so the press hides the dialog, which shows that the default
    // works while the object is off.
    dialog->MiddleButtonPressed();
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_EQ(events.log, (std::vector<std::string>{"show", "hide"}));

    // Activated later, it works the same.
    dialog->gameObject().SetActive(true);
    dialog->Show();
    world.Step();
    ui.Click(engine::test::UiKit::CenterOf(dialog->BottomButton()->gameObject()));
    EXPECT_FALSE(dialog->IsVisible());
}

}  // namespace
}  // namespace game
