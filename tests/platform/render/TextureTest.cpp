/*
 * Checks pixel storage through the texture's public calls: colours go in as floats and come back
 * in steps of 1/255, singly or as blocks. A small texture is also sent through a PNG file in the
 * temp folder, and one image path is loaded both as a texture and as a sprite. The textures are
 * only a few pixels wide, so the expected values can be worked out by hand.
 */
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Color;
using engine::Texture;

TEST(Texture, PixelsReadBackAsWrittenInEightBits) {
    Texture t(4, 3);
    EXPECT_EQ(t.GetPixel(2, 1), Color(0, 0, 0, 0));
    t.SetPixel(2, 1, {1, 0.5f, 0.25f, 0.75f});
    const Color c = t.GetPixel(2, 1);
    EXPECT_NEAR(c.r, 1, 1e-6);
    // Channels round to the nearest of 255 steps instead of truncating: 0.5 * 255 = 127.5 gives
    // 128, 0.25 * 255 = 63.75 gives 64 and 0.75 * 255 = 191.25 gives 191.
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(c.b, 64 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 191 / 255.0f, 1e-6);
    // Out-of-range values clamp; writes outside the texture are dropped, reads take the edge.
    t.SetPixel(0, 0, {2, -1, 0.5f, 1});
    EXPECT_EQ(t.GetPixel(0, 0).r, 1);
    EXPECT_EQ(t.GetPixel(0, 0).g, 0);
    t.SetPixel(4, 0, Color::White());
    t.SetPixel(-1, 0, Color::White());
    // x = 4 is one past the right edge. If writes were clamped to the edge as reads are, this
    // pixel would now be white.
    EXPECT_EQ(t.GetPixel(3, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(t.GetPixel(-5, -5), t.GetPixel(0, 0));
}

TEST(Texture, BlocksCopyRowByRowFromTheBottom) {
    Texture t(3, 3);
    const std::vector<Color> block = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    t.SetPixels(1, 1, 2, 2, block);
    EXPECT_EQ(t.GetPixel(1, 1), block[0]);
    EXPECT_EQ(t.GetPixel(2, 1), block[1]);
    EXPECT_EQ(t.GetPixel(1, 2), block[2]);
    EXPECT_EQ(t.GetPixels(1, 1, 2, 2), block);
    EXPECT_EQ(t.GetPixels().size(), 9u);
    // A block that does not fit changes nothing.
    const unsigned revision = t.Revision();
    // Two columns from x = 2 would need x = 3, outside the 3-wide texture. Clipping the block
    // would have put block[0] at (2, 2), but the white of block[3] stays.
    t.SetPixels(2, 2, 2, 2, block);
    EXPECT_EQ(t.GetPixel(2, 2), block[3]);
    t.Apply();
    EXPECT_GT(t.Revision(), revision);
}

TEST(Texture, PngFilesKeepTheLowerLeftOrigin) {
    const auto file = std::filesystem::temp_directory_path() / "athlete-texture-test.png";
    Texture t(2, 2, true);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    // Marking opposite corners in different colours exposes a flipped row order, which would bring
    // the red back at (0, 1). Alpha 0.5 is not a whole step of 1/255, so the loaded pixel is
    // compared with the stored one, not with this literal.
    t.SetPixel(1, 1, {0, 0, 1, 0.5f});
    std::string error;
    ASSERT_TRUE(t.SavePng(file, error)) << error;
    auto loaded = Texture::LoadPng(file, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(loaded->GetPixel(1, 1), t.GetPixel(1, 1));
    EXPECT_FALSE(loaded->HasMipmaps());
    std::filesystem::remove(file);
    EXPECT_FALSE(Texture::LoadPng(file, error));
    EXPECT_FALSE(error.empty());
}

TEST(Texture, ResourcesLoadImagesAndFoldersNameNone) {
    // The fixture image: red, green / blue, white from the lower left.
    Texture* corners = nullptr;
    engine::Sprite* sprite = nullptr;
    Texture* folder = nullptr;
    Texture* missing = nullptr;
    {
        // The loads must run while this object is in scope. The pointers are declared outside the
        // braces so the checks below can still use them.
        engine::test::AssetsAt fixtures(engine::test::TestsDir() / "platform/render/fixtures");
        corners = engine::Resources::Load<Texture>("Fixture/Corners");
        sprite = engine::Resources::Load<engine::Sprite>("Fixture/Corners");
        folder = engine::Resources::Load<Texture>("Fixture/");
        missing = engine::Resources::Load<Texture>("Fixture/Missing");
    }
    ASSERT_TRUE(corners);
    EXPECT_EQ(corners->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(corners->GetPixel(1, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(corners->GetPixel(0, 1), Color(0, 0, 1, 1));
    ASSERT_TRUE(sprite);
    // Both loads share one texture object: the sprite points at the very texture returned above,
    // not at a second copy.
    EXPECT_EQ(sprite->GetTexture(), corners);
    // Two pixels at 100 pixels per unit make 0.02 units a side.
    EXPECT_EQ(sprite->Size(), engine::Vector2(0.02f, 0.02f));
    EXPECT_EQ(sprite->UV(), engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(folder, nullptr);
    EXPECT_EQ(missing, nullptr);
    engine::Resources::Clear();
}

}  // namespace
