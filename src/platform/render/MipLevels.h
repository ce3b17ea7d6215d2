#pragma once

#include <cstdint>
#include <span>

namespace engine {

// Mipmap levels made on the CPU: a driver's own mipmap pass can cost more than the whole
// first frame on a software rasteriser. Texels are 8-bit RGBA, colour sRGB-encoded and not
// premultiplied. Colour is averaged in linear light and weighted by alpha, so transparent
// texels lend no colour to their neighbours; alpha is a plain average.

// The width or height of the level below one of `size` texels.
constexpr int NextMipSize(int size) { return size > 1 ? size / 2 : 1; }

// Writes into `target` (NextMipSize(width) x NextMipSize(height) texels) the box average of
// `source` (width x height): each texel of `target` covers a 2 x 2 block, and an odd last
// row or column joins the block before it.
void DownsampleMip(std::span<const std::uint8_t> source, int width, int height, std::span<std::uint8_t> target);

}  // namespace engine
