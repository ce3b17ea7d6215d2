/*
 * Checks that orientation and safe area are derived from the screen size until an override
 * replaces them. Size and overrides are static, so the fixture restores both after each test.
 */
#include "platform/app/Screen.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;

class ScreenTest : public testing::Test {
protected:
    void TearDown() override {
        Screen::SetSize(_width, _height);
        Screen::ResetOverrides();
    }
    // Read when the fixture is constructed, before the test body can change the size.
    const int _width = Screen::Width(), _height = Screen::Height();
};

TEST_F(ScreenTest, OrientationFollowsTheAspectUnlessOverridden) {
    struct Case { int width, height; ScreenOrientation orientation; };
    // Only a height greater than the width means portrait, so the square 800x800 counts as
    // landscape.
    for (const Case c : {Case{1280, 720, ScreenOrientation::LandscapeLeft}, Case{720, 1280, ScreenOrientation::Portrait},
                         Case{800, 800, ScreenOrientation::LandscapeLeft}}) {
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(Screen::Orientation(), c.orientation) << c.width << "x" << c.height;
    }
    Screen::SetOrientationOverride(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PortraitUpsideDown);
    Screen::ResetOverrides();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUnlessSet) {
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1920, 1080));
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 2400)) << "follows the size";

    Screen::SetSafeArea(Rect(0, 48, 1080, 2280));
    // A set area must survive a change of size. The extra pixel shows after the reset that the
    // area comes from the current size, 2401, and not from the earlier 2400.
    Screen::SetSize(1080, 2401);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 48, 1080, 2280));
    Screen::ResetOverrides();
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 2401));
}

}  // namespace
