#include "platform/core/Time.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Selectable.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "support/UiKit.h"
#include "support/World.h"
#include "ui/UISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vector2;

// A slider 400 wide whose track fills it, pivot at the track's left edge; the knob is 40 wide.
// Knob x for a value v: 15 + v x 370. On the 1280 x 720 screen the track runs from x 440 to 840.
struct SliderFixture {
    engine::test::World world;
    engine::test::UiKit ui;
    engine::GameObject& object = ui.Element("SoundSlider", nullptr, {}, {400, 40}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
    UISlider* slider = nullptr;
    std::vector<std::string> log;

    SliderFixture() {
        engine::GameObject& track = ui.Element("Track", &object, {}, {}, {0, 0}, {1, 1});
        auto& trackRect = engine::RectTransform::Require(track);
        trackRect.SetPivot({0, 0.5f});
        trackRect.SetAnchoredPosition({});
        ui.Element("Knob", &track, {15, 0}, {40, 40}, {0, 0.5f}, {0, 0.5f});
        object.AddComponent<engine::Selectable>()->SetNavigation(engine::Selectable::NavigationMode::Vertical);
        slider = object.AddComponent<UISlider>();
        slider->OnSlideMoved.AddListener([this](float v) { log.push_back("moved " + Text(v)); });
        slider->OnSlideEnded.AddListener([this](float v) { log.push_back("ended " + Text(v)); });
        world.Step();  // the first layout re-places the knob for the slider's laid-out size
        log.clear();
    }
    ~SliderFixture() { engine::Time::SetTimeScale(1); }
    static std::string Text(float v) { return std::to_string(static_cast<int>(v * 100 + (v >= 0 ? 0.5f : -0.5f))); }
    float KnobX() { return object.transform().Find("Track/Knob")->LocalPosition().x; }
};

TEST(UISlider, WritingTheValueClampsAndPlacesTheKnob) {
    SliderFixture f;
    struct Case {
        float written, stored, knobX;
    };
    for (auto c : {Case{1.7f, 1, 400 - 15}, Case{-0.2f, 0, 15}, Case{0.5f, 0.5f, 200}}) {
        f.slider->SetValue(c.written);
        EXPECT_FLOAT_EQ(f.slider->Value(), c.stored) << c.written;
        EXPECT_FLOAT_EQ(f.KnobX(), c.knobX) << c.written;
    }
    EXPECT_EQ(f.log, (std::vector<std::string>{"moved 100", "moved 0", "moved 50"}));
}

TEST(UISlider, ThePointerDragsTheKnobWithinTheTrack) {
    SliderFixture f;
    // Begin at the middle, drag to 3/4 along, then past the right end.
    // The drag begins at the first move past the threshold: 260 along the track, (260 - 15) / 370.
    f.ui.Drag({640, 360}, {{700, 362}});
    EXPECT_FLOAT_EQ(f.KnobX(), 260);
    EXPECT_FLOAT_EQ(f.slider->Value(), 245.0f / 370);
    // Past the right end the knob stops 0.375 knob widths inside it.
    f.ui.Drag({640, 360}, {{717.5f, 365}, {1000, 360}});
    EXPECT_FLOAT_EQ(f.KnobX(), 385);
    EXPECT_FLOAT_EQ(f.slider->Value(), 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"moved 66", "ended 66", "moved 71", "moved 100", "ended 100"}));
}

TEST(UISlider, ADragThatEndsWithoutMovingStillSettlesTheValue) {
    SliderFixture f;
    engine::PointerEventData pointer;
    pointer.position = {440 + 15 + 0.25f * 370, 360};
    f.slider->OnBeginDrag(pointer);
    EXPECT_FLOAT_EQ(f.slider->Value(), 0) << "the value waits for the end";
    f.slider->OnEndDrag(pointer);
    EXPECT_FLOAT_EQ(f.slider->Value(), 0.25f);
    EXPECT_EQ(f.log, (std::vector<std::string>{"ended 25"}));
}

// The "UI" Navigate action reports every change of its stick composite: a push right gives x = 1,
// letting go x = 0; a stick held still reports nothing.
TEST(UISlider, ASelectedSliderStepsWithNavigationAtMostEveryTenthOfASecond) {
    SliderFixture f;
    auto& input = *engine::InputSystem::Instance();
    auto& pad = input.AddDevice<engine::Gamepad>("Pad");
    auto stick = [&](float x, float thenSeconds) {
        input.QueueValue(pad.LeftStick(), Vector2{x, 0});
        f.world.Step();
        f.world.StepSeconds(thenSeconds);
    };
    f.world.StepSeconds(0.5f);
    f.slider->SetValue(0.9f);
    f.log.clear();

    stick(1, 0.2f);  // not selected: nothing
    stick(0, 0.2f);
    EXPECT_TRUE(f.log.empty());

    f.slider->gameObject().GetComponent<engine::Selectable>()->Select();
    stick(1, 0);     // a step
    stick(0, 0);     // within 0.1 s: ignored
    stick(1, 0.5f);  // within 0.1 s: ignored, then held still for half a second: nothing new
    EXPECT_EQ(f.log, (std::vector<std::string>{"moved 95", "ended 95"}));

    f.log.clear();
    stick(0, 0.2f);  // letting go: inside the dead zone, the unchanged value is reported
    stick(1, 0.2f);  // 0.95 -> 1
    stick(0, 0.2f);
    stick(1, 0.2f);  // at the end: steps keep reporting 1
    stick(-1, 0.2f);
    EXPECT_EQ(f.log, (std::vector<std::string>{"ended 95", "moved 100", "ended 100", "ended 100", "moved 100", "ended 100", "moved 95",
                                               "ended 95"}));

    // Deselected: the stick no longer steps it.
    f.log.clear();
    f.ui.Events().SetSelectedGameObject(nullptr);
    stick(0, 0.2f);
    stick(-1, 0.2f);
    EXPECT_TRUE(f.log.empty());
}

TEST(UISlider, StoppedTimeLetsOnlyTheFirstNavigationStepThrough) {
    SliderFixture f;
    auto& input = *engine::InputSystem::Instance();
    auto& pad = input.AddDevice<engine::Gamepad>("Pad");
    f.slider->gameObject().GetComponent<engine::Selectable>()->Select();
    f.world.StepSeconds(0.5f);
    engine::Time::SetTimeScale(0);
    for (float x : {-1.0f, 0.0f, -1.0f, 0.0f, -1.0f}) {
        input.QueueValue(pad.LeftStick(), Vector2{x, 0});
        f.world.StepSeconds(0.2f);
    }
    EXPECT_EQ(f.log, (std::vector<std::string>{"moved 0", "ended 0"}));
}

TEST(UISlider, AChangeOfItsSizeReplacesTheKnob) {
    SliderFixture f;
    f.slider->SetValue(1);
    f.log.clear();
    engine::RectTransform::Require(f.object).SetSizeDelta({600, 40});
    f.world.Step();
    EXPECT_FLOAT_EQ(f.KnobX(), 600 - 15);
    EXPECT_EQ(f.log, (std::vector<std::string>{"moved 100"}));
    f.slider->changeKnobColor({1, 0, 0, 0.5f});
    EXPECT_EQ(f.object.transform().Find("Track/Knob")->gameObject().GetComponent<engine::Image>()->Color(), engine::Color(1, 0, 0, 0.5f));
}

}  // namespace
}  // namespace game
