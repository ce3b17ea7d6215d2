// Draws the fixture scene in a real window (SDL's offscreen driver when there is no
// display) and checks pixels of the frame.
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenBatch.h"
#include "platform/render/Texture.h"
#include "support/Fixtures.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

using engine::Color;

constexpr int Width = 160, Height = 120;

// A screen layer: a yellow square in the lower-left corner and a white label.
class Overlay final : public engine::ScreenLayer {
public:
    void DrawScreen(engine::ScreenBatch& batch) override {
        batch.DrawQuad(engine::Rect(0, 0, 12, 12), Color(1, 1, 0, 1));
        engine::TextStyle style;
        style.FontSize = 20;
        style.Color = Color::White();
        batch.DrawText("Hi", engine::Rect(4, 90, 60, 26), style);
    }
};

class RenderFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a display server, draw offscreen (EGL).
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        _engine = std::make_unique<engine::Engine>(engine::EngineOptions{false, Width, Height, "RenderFrame", /*keepFrames*/ true});
        render = &engine::RenderSystem::Current();
        if (!render->HasWindow()) GTEST_SKIP() << "no display could be had for a GL window: " << render->WindowError();
        engine::test::AssetsAt fixtures(engine::test::TestsDir() / "platform/render/fixtures");
        engine::SceneManager::LoadScene("RenderFixture");
    }
    void TearDown() override {
        if (render) render->RemoveScreenLayer(&overlay);
        _engine.reset();
        engine::Resources::Clear();
        engine::Screen::SetSize(1280, 720);  // the window set it; later tests expect the start value
    }

    // Draws one frame and returns the colour at a pixel (from the lower-left corner).
    std::unique_ptr<engine::Texture> Frame() {
        _engine->RunFrame(1.0f / 60);
        auto frame = render->ReadFrame();
        if (!frame) {
            ADD_FAILURE() << "no frame was read";
            return std::make_unique<engine::Texture>(Width, Height);
        }
        return frame;
    }
    engine::PostProcessVolume& Volume() { return *engine::GameObject::Find("Volume")->GetComponent<engine::PostProcessVolume>(); }

    engine::RenderSystem* render = nullptr;
    Overlay overlay;

private:
    std::unique_ptr<engine::Engine> _engine;
};

void ExpectColor(const engine::Texture& frame, int x, int y, Color expected, float tolerance = 3.0f / 255) {
    const Color c = frame.GetPixel(x, y);
    EXPECT_NEAR(c.r, expected.r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, tolerance) << "blue at " << x << "," << y;
}

float Luma(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST_F(RenderFrame, DrawsQuadsTexturesAndFogWhereTheCameraPutsThem) {
    const auto frame = Frame();
    ASSERT_EQ(frame->Width(), Width);
    ASSERT_EQ(frame->Height(), Height);
    const Color background{0.502f, 0.502f, 0.502f};
    // The red quad (2 x 2 units, 10 units away, 60 degrees) covers about 21 pixels around the middle.
    ExpectColor(*frame, 80, 60, {1, 0, 0});
    ExpectColor(*frame, 72, 52, {1, 0, 0});
    ExpectColor(*frame, 80, 74, background);
    ExpectColor(*frame, 66, 60, background);
    // The far quad is 100 units away: fog from 20 to 200 leaves 5/9 of its green.
    const float visible = 100.0f / 180.0f;
    ExpectColor(*frame, 49, 60, {0, visible, 1 - visible});
    // The 2 x 2 image keeps its lower-left pixel at the lower left, y up.
    ExpectColor(*frame, 102, 51, {1, 0, 0});
    ExpectColor(*frame, 120, 51, {0, 1, 0});
    ExpectColor(*frame, 102, 69, {0, 0, 1});
    ExpectColor(*frame, 120, 69, {1, 1, 1});
}

TEST_F(RenderFrame, SaturationAndVignetteChangeTheWorldButNotTheScreenLayers) {
    render->AddScreenLayer(&overlay);
    const auto plain = Frame();
    ExpectColor(*plain, 5, 5, {1, 1, 0});

    Volume().GetColorAdjustments()->Saturation = -100;
    const auto grey = Frame();
    const float red = Luma({1, 0, 0});
    ExpectColor(*grey, 80, 60, {red, red, red});
    ExpectColor(*grey, 5, 5, {1, 1, 0});  // drawn after post-processing

    Volume().GetColorAdjustments()->Saturation = -50;
    const auto half = Frame();
    ExpectColor(*half, 80, 60, {red + 0.5f * (1 - red), red * 0.5f, red * 0.5f});

    Volume().GetColorAdjustments()->Saturation = 0;
    Volume().GetVignette()->Intensity = 1;
    const auto vignette = Frame();
    ExpectColor(*vignette, 80, 60, {1, 0, 0}, 6.0f / 255);                           // the middle stays
    EXPECT_LT(vignette->GetPixel(2, 117).r, plain->GetPixel(2, 117).r * 0.25f);   // corners go dark
    EXPECT_GT(vignette->GetPixel(80, 110).r, plain->GetPixel(80, 110).r * 0.4f);   // edges less so
    ExpectColor(*vignette, 5, 5, {1, 1, 0});
}

TEST_F(RenderFrame, TextIsDrawnInItsRectangle) {
    render->AddScreenLayer(&overlay);
    const auto frame = Frame();
    int white = 0, outside = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Color c = frame->GetPixel(x, y);
            if (c.r < 0.95f || c.g < 0.95f || c.b < 0.95f) continue;
            const bool inLabel = x >= 4 && x < 64 && y >= 90 && y < 116;
            const bool inImage = x > 100 && x < 122 && y > 49 && y < 71;  // the corner image's white pixel
            if (inLabel) ++white;
            else if (!inImage) ++outside;
        }
    EXPECT_GT(white, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderFrame, AResizedWindowResizesTheScreenAndTheFrame) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 100);
    const auto frame = Frame();  // the frame's event pump delivers the resize
    EXPECT_EQ(engine::Screen::Width(), 200);
    EXPECT_EQ(engine::Screen::Height(), 100);
    EXPECT_EQ(frame->Width(), 200);
    EXPECT_EQ(frame->Height(), 100);
    // The camera keeps its vertical view: the red quad stays in the middle.
    ExpectColor(*frame, 100, 50, {1, 0, 0});
}

// The fixture's frame as red, green and blue bytes, drawn by an engine that keeps its frames
// (read back) or one that draws straight into the window (read from the window's surface).
std::vector<std::uint8_t> DrawFixture(bool keepFrames, float saturation, float vignette, std::string& skip) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine engine(engine::EngineOptions{false, Width, Height, "RenderFrame", keepFrames});
    auto& render = engine::RenderSystem::Current();
    // Only the offscreen driver's surface keeps its pixels after the swap, to be read there.
    if (!render.HasWindow() || std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") {
        skip = render.HasWindow() ? "the window's pixels cannot be read after the swap" : render.WindowError();
        return {};
    }
    std::vector<std::uint8_t> rgb;
    {
        engine::test::AssetsAt fixtures(engine::test::TestsDir() / "platform/render/fixtures");
        engine::SceneManager::LoadScene("RenderFixture");
        Overlay overlay;
        render.AddScreenLayer(&overlay);
        engine.RunFrame(1.0f / 60);
        auto& volume = *engine::GameObject::Find("Volume")->GetComponent<engine::PostProcessVolume>();
        volume.GetColorAdjustments()->Saturation = saturation;
        volume.GetVignette()->Intensity = vignette;
        engine.RunFrame(1.0f / 60);
        render.RemoveScreenLayer(&overlay);

        std::vector<std::uint8_t> rgba(static_cast<size_t>(Width) * Height * 4);
        if (keepFrames) {
            const auto frame = render.ReadFrame();
            if (!frame) return {};
            std::copy(frame->RawPixels().begin(), frame->RawPixels().end(), rgba.begin());
        } else {
            EXPECT_EQ(render.ReadFrame(), nullptr) << "frames that are not kept cannot be read back";
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        }
        for (size_t i = 0; i < rgba.size(); ++i)
            if (i % 4 != 3) rgb.push_back(rgba[i]);
    }
    engine::Resources::Clear();
    engine::Screen::SetSize(1280, 720);
    return rgb;
}

TEST(RenderFrameTarget, FramesDrawnStraightIntoTheWindowMatchKeptFrames) {
    struct Case { const char* what; float saturation, vignette; };
    for (auto c : {Case{"plain", 0, 0}, Case{"grey", -100, 0}, Case{"vignette", 30, 1}}) {
        std::string skip;
        const auto kept = DrawFixture(true, c.saturation, c.vignette, skip);
        const auto direct = DrawFixture(false, c.saturation, c.vignette, skip);
        if (!skip.empty()) GTEST_SKIP() << skip;
        ASSERT_FALSE(kept.empty()) << c.what;
        EXPECT_TRUE(kept == direct) << c.what;
    }
}

}  // namespace
