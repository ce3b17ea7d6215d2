// The UI fixture scene (a dialog over a slider and a carousel) driven as a player would: with the
// keyboard, a gamepad and the mouse, headless with virtual devices and in a real window with
// platform events.
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/UICarousel.h"
#include "ui/UIDialog.h"
#include "ui/UISlider.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

using engine::Vector2;

// Looks everything up when it is constructed and uses each found object at once, so the scene must
// be loaded first and the paths must exist in it.
struct Fixture {
    UIDialog* dialog = engine::GameObject::Find("Canvas/Dialog")->GetComponent<UIDialog>();
    UISlider* slider = engine::GameObject::Find("Canvas/Panel/SoundSlider")->GetComponent<UISlider>();
    UICarousel* carousel = engine::GameObject::Find("Canvas/Panel/FaceCarousel")->GetComponent<UICarousel>();
    engine::Text* face = engine::GameObject::Find("Canvas/Panel/FaceCarousel/Label")->GetComponent<engine::Text>();

    static std::string Selected() {
        engine::GameObject* s = engine::EventSystem::Current()->CurrentSelectedGameObject();
        // With nothing selected the text is "none", so a failed comparison stays readable and no
        // null is followed.
        return s ? s->Name() : "none";
    }
    static Vector2 CenterOf(const char* path) { return engine::test::UiKit::CenterOf(*engine::GameObject::Find(path)); }
};

// Presses and releases a control, a frame each, then lets a few frames pass.
void Tap(engine::test::World& world, engine::InputControl& control) {
    auto& input = *engine::InputSystem::Instance();
    input.QueueValue(control, 1);
    world.Step();
    input.QueueValue(control, 0);
    // The wait also lets the slider's limit of one step per tenth of a second run out. With a
    // shorter one, the second of two taps in a row could be ignored.
    world.Step(8);
}

TEST(UiFixtureScene, TheKeyboardDrivesTheDialogTheSliderAndTheCarousel) {
    engine::test::World world("ui_fixture");
    auto& keyboard = engine::InputSystem::Instance()->AddDevice<engine::Keyboard>();
    world.Step();
    Fixture f;
    EXPECT_TRUE(f.dialog->IsVisible());
    EXPECT_EQ(Fixture::Selected(), "UpperButton");

    Tap(world, keyboard.KeyControl(engine::Key::Enter));  // nobody claimed the button: the dialog closes
    EXPECT_FALSE(f.dialog->IsVisible());
    Tap(world, keyboard.KeyControl(engine::Key::UpArrow));
    EXPECT_EQ(Fixture::Selected(), "SoundSlider");
    Tap(world, keyboard.KeyControl(engine::Key::RightArrow));
    Tap(world, keyboard.KeyControl(engine::Key::D));
    // The arrow key and D each make one step of 0.05.
    EXPECT_FLOAT_EQ(f.slider->Value(), 0.1f);
    EXPECT_EQ(Fixture::Selected(), "SoundSlider") << "left and right belong to the slider";
    Tap(world, keyboard.KeyControl(engine::Key::DownArrow));
    EXPECT_EQ(Fixture::Selected(), "ButtonLeft");
    Tap(world, keyboard.KeyControl(engine::Key::Enter));
    // Left from the first item wraps to the last one.
    EXPECT_EQ(f.face->GetText(), "Full beard");
    Tap(world, keyboard.KeyControl(engine::Key::RightArrow));
    Tap(world, keyboard.KeyControl(engine::Key::Space));
    // Two presses from the last item: the first wraps to index 0, the second reaches 1.
    Tap(world, keyboard.KeyControl(engine::Key::Space));
    EXPECT_EQ(f.carousel->CurrentIndex(), 1);
    EXPECT_EQ(f.face->GetText(), "Walrus");
}

TEST(UiFixtureScene, AGamepadDrivesItToo) {
    engine::test::World world("ui_fixture");
    auto& pad = engine::InputSystem::Instance()->AddDevice<engine::Gamepad>("Pad");
    world.Step();
    Fixture f;
    auto& input = *engine::InputSystem::Instance();
    // The pad's cross takes a vector, with y up, so Tap with its single number does not fit it.
    auto dpad = [&](Vector2 v) {
        input.QueueValue(pad.Dpad(), v);
        world.Step();
        input.QueueValue(pad.Dpad(), Vector2{});
        world.Step(8);
    };
    Tap(world, pad.ButtonSouth());
    EXPECT_FALSE(f.dialog->IsVisible());
    dpad({0, 1});
    dpad({1, 0});
    EXPECT_FLOAT_EQ(f.slider->Value(), 0.05f);
    dpad({0, -1});
    // Down has put the selection on the left arrow, as in the keyboard test, so a move to the
    // right reaches the other arrow.
    dpad({1, 0});
    EXPECT_EQ(Fixture::Selected(), "ButtonRight");
    Tap(world, pad.ButtonSouth());
    EXPECT_EQ(f.face->GetText(), "Walrus");
}

TEST(UiFixtureScene, TheMouseClicksAndDrags) {
    engine::test::World world("ui_fixture");
    auto& input = *engine::InputSystem::Instance();
    auto& mouse = input.AddDevice<engine::Mouse>();
    world.Step();
    Fixture f;
    // Each move and each button change gets its own frame, so the pointer is in place before the
    // button goes down.
    auto moveTo = [&](Vector2 p) {
        input.QueueValue(mouse.Position(), p);
        world.Step();
    };
    auto button = [&](bool down) {
        input.QueueValue(mouse.LeftButton(), down ? 1.0f : 0.0f);
        world.Step();
    };
    // While the dialog shows, it takes the clicks meant for what lies below it.
    moveTo(Fixture::CenterOf("Canvas/Panel/FaceCarousel/ButtonRight"));
    button(true);
    button(false);
    EXPECT_EQ(f.face->GetText(), "None");
    moveTo(Fixture::CenterOf("Canvas/Dialog/BottomButton"));
    button(true);
    button(false);
    EXPECT_FALSE(f.dialog->IsVisible());

    moveTo(Fixture::CenterOf("Canvas/Panel/FaceCarousel/ButtonRight"));
    button(true);
    button(false);
    EXPECT_EQ(f.face->GetText(), "Walrus");

    // Drag the knob from the left end to three quarters along the track.
    const Vector2 knob = Fixture::CenterOf("Canvas/Panel/SoundSlider/Track/Knob");
    // The track's width less one knob, 40. It only sets how far the mouse goes and is not the
    // knob's full travel, which is 10 longer.
    const float along = engine::RectTransform::Require(*engine::GameObject::Find("Canvas/Panel/SoundSlider/Track")).Rect().width - 40;
    moveTo(knob);
    button(true);
    // The first move is long enough to begin the drag. The 3 upwards must not matter, as the
    // slider follows x only.
    moveTo(knob + Vector2{along * 0.4f, 3});
    moveTo(knob + Vector2{along * 0.75f, 0});
    button(false);
    // The knob keeps 0.375 of its width, 15, from each end, so its travel is the width less 30, or
    // along + 10. For a track 400 wide: along is 360, the drag 270, the travel 370 and the value
    // 0.73.
    EXPECT_NEAR(f.slider->Value(), 0.75f * along / (along + 40 - 0.75f * 40), 1e-3f);
}

// The same scene in a real window: platform events from SDL, the frame read back.
TEST(UiFixtureScene, InARealWindowKeysAndTheMouseWorkAndTheFrameShowsIt) {
    // The last argument 0 keeps a driver that is already set. This must come before the engine is
    // made, since SDL reads the variable when its video starts.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine engine(engine::EngineOptions{false, 1280, 720, "UI fixture", /*keepFrames*/ true});
    auto& render = engine::RenderSystem::Current();
    if (!render.HasWindow()) GTEST_SKIP() << "no display could be had for a GL window: " << render.WindowError();
    engine::SceneManager::LoadScene("ui_fixture");
    // There is no World here, so the test loads the scene and runs the frames itself. One frame
    // passes before the lookups.
    engine.RunFrame(1.0f / 60);
    Fixture f;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60);
    };
    auto key = [&](SDL_Scancode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            // Zeroed first, then only the scancode and the state are filled in. The event waits in
            // SDL's queue until the next frame runs.
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = code;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
            frames(2);
        }
        // Two frames down, two up and these six put presses 10 frames apart, 0.167 s, so the
        // slider accepts both steps to the right.
        frames(6);
    };
    // Window pixels: from the top-left, y down.
    auto click = [&](Vector2 screen) {
        int w = 0, h = 0;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        // A failure here leaves only the lambda, and the test goes on.
        ASSERT_NE(window, nullptr);
        SDL_GetWindowSize(window, &w, &h);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            // Scales from the 1280 x 720 screen to the window's real size, and turns y over: 500
            // from the bottom becomes 220 from the top, or 440 in a window 1440 high. No motion
            // event is sent, the press itself carries the position.
            e.button.x = static_cast<int>(screen.x * static_cast<float>(w) / 1280);
            e.button.y = static_cast<int>((720 - screen.y) * static_cast<float>(h) / 720);
            SDL_PushEvent(&e);
            frames(2);
        }
    };

    key(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(f.dialog->IsVisible());
    key(SDL_SCANCODE_UP);
    key(SDL_SCANCODE_RIGHT);
    key(SDL_SCANCODE_RIGHT);
    EXPECT_FLOAT_EQ(f.slider->Value(), 0.1f);
    click(Fixture::CenterOf("Canvas/Panel/FaceCarousel/ButtonLeft"));
    EXPECT_EQ(f.face->GetText(), "Full beard");

    // Mouse clicks leave the last pressed arrow selected: its colour shows it.
    frames(1);
    auto frame = render.ReadFrame();
    ASSERT_NE(frame, nullptr);
    // Sampled 20 right of and above the centre, which must still be on the button. Unlike in
    // `click`, y is not turned over: the frame is read with the same coordinates that CenterOf
    // gives.
    const Vector2 arrow = Fixture::CenterOf("Canvas/Panel/FaceCarousel/ButtonLeft") + Vector2{20, 20};
    const engine::Color selected = frame->GetPixel(static_cast<int>(arrow.x), static_cast<int>(arrow.y));
    EXPECT_NEAR(selected.r, 0.93f, 0.05f);
    EXPECT_NEAR(selected.b, 0.28f, 0.05f) << "the selected tint (orange) over the light button";
    const Vector2 dimmed = Fixture::CenterOf("Canvas/Panel");
    EXPECT_GT(frame->GetPixel(static_cast<int>(dimmed.x), static_cast<int>(dimmed.y)).b, 0.3f) << "the dialog's dimming is gone";
    std::string error;
    const auto file = std::filesystem::path(testing::TempDir()) / "ui_fixture_driven.png";
    EXPECT_TRUE(frame->SavePng(file, error)) << error;
}

}  // namespace
}  // namespace game
