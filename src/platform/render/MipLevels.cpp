/*
 * Halves an RGBA image by averaging blocks of texels in linear light. Two tables made on first use
 * replace a power function per texel: Decode maps each sRGB byte to linear light, and Encode maps
 * linear light, cut into EncodeSteps steps, back to a byte.
 */
#include "platform/render/MipLevels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr int EncodeSteps = 4096;

float SrgbToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float LinearToSrgb(float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; }

const std::array<float, 256>& Decode() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = SrgbToLinear(static_cast<float>(i) / 255.0f);
        return t;
    }();
    return table;
}

// Linear light in EncodeSteps steps to the nearest sRGB byte.
const std::array<std::uint8_t, EncodeSteps + 1>& Encode() {
    // One entry more than EncodeSteps, so that full light has its own entry.
    static const std::array<std::uint8_t, EncodeSteps + 1> table = [] {
        std::array<std::uint8_t, EncodeSteps + 1> t{};
        for (int i = 0; i <= EncodeSteps; ++i)
            t[i] = static_cast<std::uint8_t>(std::lround(LinearToSrgb(static_cast<float>(i) / EncodeSteps) * 255.0f));
        return t;
    }();
    return table;
}

// The limit keeps an average that rounding pushed slightly above 1 inside the table; exactly 1
// gives index 4096, the last.
std::uint8_t ToSrgbByte(float linear) { return Encode()[std::min(static_cast<int>(linear * EncodeSteps + 0.5f), EncodeSteps)]; }
}  // namespace

void DownsampleMip(std::span<const std::uint8_t> source, int width, int height, std::span<std::uint8_t> target) {
    const auto& decode = Decode();
    const int targetWidth = NextMipSize(width), targetHeight = NextMipSize(height);
    for (int y = 0; y < targetHeight; ++y) {
        // Integer division shares out all rows without gaps: height 5 gives two target rows,
        // covering rows 0 to 1 and 2 to 4. At height 1 the single row is used alone, so a block is
        // never empty.
        const int rowsFrom = y * height / targetHeight, rowsTo = (y + 1) * height / targetHeight;
        for (int x = 0; x < targetWidth; ++x) {
            const int columnsFrom = x * width / targetWidth, columnsTo = (x + 1) * width / targetWidth;
            float weighted[3] = {}, plain[3] = {};
            float weights = 0;
            int alphas = 0, count = 0;
            for (int row = rowsFrom; row < rowsTo; ++row)
                for (int column = columnsFrom; column < columnsTo; ++column) {
                    const std::uint8_t* texel = &source[(static_cast<size_t>(row) * width + column) * 4];
                    // Alpha is the weight: one opaque red texel among three clear ones gives pure
                    // red, not a darkened red.
                    const float weight = static_cast<float>(texel[3]);
                    for (int c = 0; c < 3; ++c) {
                        weighted[c] += decode[texel[c]] * weight;
                        plain[c] += decode[texel[c]];
                    }
                    weights += weight;
                    alphas += texel[3];
                    ++count;
                }
            std::uint8_t* out = &target[(static_cast<size_t>(y) * targetWidth + x) * 4];
            // A block with no opaque texel keeps its plain colour average.
            for (int c = 0; c < 3; ++c) out[c] = ToSrgbByte(weights > 0 ? weighted[c] / weights : plain[c] / static_cast<float>(count));
            // Adding half the count rounds to nearest: alphas 255, 0, 0, 0 give (255 + 2) / 4 =
            // 64.
            out[3] = static_cast<std::uint8_t>((alphas + count / 2) / count);
        }
    }
}

}  // namespace engine
