/*
 * Checks how a canvas turns screen size and density into a scale factor, and how its rectangle
 * follows from that. Each test builds its own world and canvas, adds a scaler and reads the result
 * back from the canvas object, not the scaler. A scale factor or fallback density of zero is
 * expected to give a factor of 1.
 */
#include "platform/app/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/CanvasScaler.h"
#include "support/UiKit.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CanvasScaler, ScaleFactorFollowsItsModeAndTheScreen) {
    test::World world;
    test::UiKit ui;
    auto* scaler = ui.CanvasObject().AddComponent<CanvasScaler>();
    using M = CanvasScaler::ScaleMode;
    struct Case {
        const char* what;
        M mode;
        int width, height;
        float dpi, match, expected;
    };
    // Against the 800 x 600 reference, 3200 x 600 gives ratios of 4 and 1; halfway between their
    // logarithms is 2, where a plain mean would be 2.5. The phone gives 432 / 72 = 6.
    const Case cases[] = {
        {"pixel size", M::ConstantPixelSize, 1280, 720, 0, 0, 1},
        {"reference width", M::ScaleWithScreenSize, 1600, 900, 0, 0, 2},
        {"reference height", M::ScaleWithScreenSize, 1600, 900, 0, 1, 1.5f},
        {"between width and height (log space)", M::ScaleWithScreenSize, 3200, 600, 0, 0.5f, 2},
        {"phone in points", M::ConstantPhysicalSize, 2340, 1080, 432, 0, 6},
        {"no density reported: the fallback", M::ConstantPhysicalSize, 1280, 720, 0, 0, 100.0f / 72},
    };
    scaler->SetReferenceResolution({800, 600});
    scaler->SetFallbackScreenDpi(100);
    for (const Case& c : cases) {
        scaler->SetUiScaleMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        Screen::SetSize(c.width, c.height);
        Screen::SetDpi(c.dpi);
        EXPECT_NEAR(ui.Canvas().ScaleFactor(), c.expected, 1e-4f) << c.what;
    }
}

TEST(CanvasScaler, NeverLetsTheCanvasCollapse) {
    test::World world;
    test::UiKit ui;
    auto* scaler = ui.CanvasObject().AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(0);
    EXPECT_EQ(ui.Canvas().ScaleFactor(), 1);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    scaler->SetFallbackScreenDpi(0);
    EXPECT_EQ(ui.Canvas().ScaleFactor(), 1);
}

TEST(Canvas, CoversTheScreenInCanvasUnits) {
    test::World world;
    test::UiKit ui(2340, 1080);
    ui.CanvasObject().AddComponent<CanvasScaler>()->SetScaleFactor(3);
    world.Step();
    // The rectangle is in canvas units, 2340 / 3 = 780 by 1080 / 3 = 360, while the position and
    // PixelRect stay in pixels.
    const Rect rect = RectTransform::Require(ui.CanvasObject()).Rect();
    EXPECT_FLOAT_EQ(rect.width, 780);
    EXPECT_FLOAT_EQ(rect.height, 360);
    EXPECT_EQ(Vector2(ui.CanvasObject().transform().Position()), Vector2(1170, 540));
    EXPECT_EQ(ui.Canvas().PixelRect(), Rect(0, 0, 2340, 1080));
}

}  // namespace
}  // namespace engine
