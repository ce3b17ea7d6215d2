#include "platform/render/MipLevels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Texels = std::vector<std::uint8_t>;

Texels Downsample(const Texels& source, int width, int height) {
    Texels target(static_cast<size_t>(engine::NextMipSize(width)) * engine::NextMipSize(height) * 4, 0xAB);
    engine::DownsampleMip(source, width, height, target);
    return target;
}

TEST(MipLevels, SizesHalveDownToOneTexel) {
    struct Case { int size, next; };
    for (auto c : {Case{512, 256}, Case{5, 2}, Case{2, 1}, Case{1, 1}}) EXPECT_EQ(engine::NextMipSize(c.size), c.next) << c.size;
}

TEST(MipLevels, BlocksAverageInLinearLightWeightedByAlpha) {
    struct Case {
        const char* what;
        Texels source;
        int width, height;
        Texels expected;
    };
    const Case cases[] = {
        {"one colour stays that colour", {10, 200, 90, 255, 10, 200, 90, 255, 10, 200, 90, 255, 10, 200, 90, 255}, 2, 2, {10, 200, 90, 255}},
        // Black and white make half the light: sRGB 188, not the encoded midpoint 128.
        {"black and white", {0, 0, 0, 255, 255, 255, 255, 255}, 2, 1, {188, 188, 188, 255}},
        // The transparent black texel lends no darkness to the red one.
        {"transparent texels lend no colour", {255, 0, 0, 255, 0, 0, 0, 0}, 2, 1, {255, 0, 0, 128}},
        {"a wholly transparent block keeps its colour", {0, 0, 255, 0, 0, 0, 255, 0}, 1, 2, {0, 0, 255, 0}},
        // An odd last column joins the block before it: 5 x 1 gives blocks of 2 and 3.
        {"odd sizes leave no texel out",
         {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255}, 5, 1, {0, 0, 0, 255, 255, 255, 255, 85}},
    };
    for (const Case& c : cases) EXPECT_EQ(Downsample(c.source, c.width, c.height), c.expected) << c.what;
}

TEST(MipLevels, RowsAndColumnsKeepTheirPlaces) {
    // 4 x 2: the left half red, the right half green; the bottom row opaque, the top half transparent.
    Texels source;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) source.insert(source.end(), {std::uint8_t(x < 2 ? 255 : 0), std::uint8_t(x < 2 ? 0 : 255), 0, std::uint8_t(y == 0 ? 255 : 0)});
    EXPECT_EQ(Downsample(source, 4, 2), (Texels{255, 0, 0, 128, 0, 255, 0, 128}));
}

}  // namespace
