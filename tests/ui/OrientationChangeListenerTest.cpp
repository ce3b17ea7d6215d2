/*
 * Turns a simulated phone and checks what the listener sends to objects tagged "SafeArea" and what
 * it reports to its own subscribers. Recorders on the panels and callbacks on the listener write
 * into one shared log, so a single comparison checks both the content and the order. Each scenario
 * sets the screen first, lets the listener take that as its starting state, then changes the
 * screen and steps the world.
 */
#include "platform/app/Screen.h"
#include "support/PhoneScreen.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/OrientationChangeListener.h"
#include "ui/UIMenuSafeArea.h"
#include "ui/UIMoveToSafeArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;
using engine::test::PhoneScreen;
using Log = std::vector<std::string>;

// Writes the object's name and the message. `log` must be set before the first message comes, as
// TaggedPanel does right after adding the component.
struct MessageRecorder final : engine::Component {
    Log* log = nullptr;
    bool OnMessage(std::string_view message) override {
        log->push_back(gameObject().Name() + " " + std::string(message));
        return false;
    }
};

engine::GameObject& TaggedPanel(engine::test::UiKit& ui, const std::string& name, Log& log) {
    engine::GameObject& panel = ui.Element(name, nullptr, {}, {-20, -20}, {0, 0}, {1, 1}, false);
    panel.SetTag("SafeArea");
    panel.AddComponent<MessageRecorder>()->log = &log;
    return panel;
}

void Listen(OrientationChangeListener& listener, Log& log) {
    listener.OnOrientationChanged.AddListener([&log](ScreenOrientation o) {
        log.push_back(o == ScreenOrientation::LandscapeLeft ? "orientation landscape" : "orientation other");
    });
    listener.OnScreenSizeChanged.AddListener(
        [&log](int w, int h) { log.push_back("size " + std::to_string(w) + "x" + std::to_string(h)); });
}

TEST(OrientationChangeListener, TurningThePhoneFitsTheTaggedObjectsThenReportsOrientationThenSize) {
    engine::test::World world;
    engine::test::UiKit ui;
    // Comes after the kit, whose constructor sets the screen to 1280 x 720.
    PhoneScreen::Portrait();
    Log log;
    TaggedPanel(ui, "Menu", log).AddComponent<UIMenuSafeArea>();
    // Created once the screen is in portrait, so that this is the state later frames are compared
    // with.
    OrientationChangeListener* listener = OrientationChangeListener::Instance();
    Listen(*listener, log);
    world.Step(3);
    EXPECT_TRUE(log.empty()) << "nothing changed since it looked, before its first frame";

    PhoneScreen::Landscape();
    world.Step();
    EXPECT_EQ(log, (Log{"Menu ApplySafeArea", "orientation landscape", "size 2340x1080"}));

    // A system bar appears: same orientation and size, only the message.
    log.clear();
    // Still within the 2340 x 1080 screen: 30 + 2310 = 2340 and 48 + 1032 = 1080.
    Screen::SetSafeArea(Rect(30, 48, 2310, 1032));
    // Two frames but one entry below: the change is announced once, not on every frame.
    world.Step(2);
    EXPECT_EQ(log, (Log{"Menu ApplySafeArea"}));
}

TEST(OrientationChangeListener, TheFirstAdjusterOfAnObjectDecidesAndInactiveObjectsAreNotFound) {
    engine::test::World world;
    engine::test::UiKit ui;
    PhoneScreen::Portrait();
    Log log;
    engine::GameObject& both = TaggedPanel(ui, "Both", log);
    // Though disabled, it is still the adjuster that decides for this object, so "Both" gets no
    // message even with an enabled menu adjuster beside it.
    both.AddComponent<UIMoveToSafeArea>()->SetEnabled(false);  // tried before the menu adjuster
    both.AddComponent<UIMenuSafeArea>();
    TaggedPanel(ui, "Inactive", log).AddComponent<UIMenuSafeArea>();
    engine::GameObject::Find("Inactive")->SetActive(false);
    TaggedPanel(ui, "Plain", log);  // tagged, but no adjuster
    TaggedPanel(ui, "Menu", log).AddComponent<UIMenuSafeArea>();
    OrientationChangeListener::Instance();
    world.Step();
    PhoneScreen::Landscape();
    world.Step();
    // Listen was not called here, so the log can hold only messages to the panels.
    EXPECT_EQ(log, (Log{"Menu ApplySafeArea"}));
}

TEST(OrientationChangeListener, IsOnePersistentListener) {
    engine::test::World world;
    OrientationChangeListener* listener = OrientationChangeListener::Instance();
    EXPECT_EQ(OrientationChangeListener::Instance(), listener);
    EXPECT_EQ(listener->gameObject().Name(), "OrientationChangeListener");
    EXPECT_TRUE(listener->gameObject().IsPersistent());
    engine::GameObject* second = engine::GameObject::Create("Another");
    // A second listener does not take over: after one frame its object can no longer be found, and
    // Instance() still returns the first.
    second->AddComponent<OrientationChangeListener>();
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Another"), nullptr);
    EXPECT_EQ(OrientationChangeListener::Instance(), listener);
}

}  // namespace
}  // namespace game
