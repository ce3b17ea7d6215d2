/*
 * Holds images as tightly packed RGBA bytes with the bottom row first, and moves them to and from
 * PNG files, whose rows start at the top. Both directions therefore flip the rows, and both go
 * through an SDL surface in the same byte layout. Pixel writes here change only the CPU copy and
 * leave the revision alone, so callers follow them with Apply. A texture that has a GPU name hands
 * its slot to a shared release hook when it is destroyed.
 */
#include "platform/render/Texture.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>

namespace engine {

namespace {
// A function-local static is built on first use, so the hook does not depend on the order in which
// source files initialise their globals.
std::function<void(const TextureGpuSlot&)>& ReleaseHook() {
    static std::function<void(const TextureGpuSlot&)> hook;
    return hook;
}
}  // namespace

// Sizes below 1 become 1, so there is always an edge pixel for GetPixel to clamp to: 0 by 5
// becomes 1 by 5, with 20 zero bytes. _pixels is sized from the clamped members, which must stay
// declared before it.
Texture::Texture(int width, int height, bool mipmaps)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _mipmaps(mipmaps),
      _pixels(static_cast<size_t>(_width) * _height * 4, 0) {}

Texture::~Texture() {
    // Name 0 means there is no GPU texture to release; an empty hook must not be called, as
    // std::function would throw.
    if (_gpu.name && ReleaseHook()) ReleaseHook()(_gpu);
}

void Texture::SetReleaseHook(std::function<void(const TextureGpuSlot&)> hook) { ReleaseHook() = std::move(hook); }

// The table is filled once, on the first call, and saves a division per channel; 0 maps to 0 and
// 255 to exactly 1.
const float* Texture::ByteToFloat() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return table.data();
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> out;
    // A block that is empty or sticks out is refused whole, with an empty result, rather than
    // clamped as GetPixel does for single pixels.
    if (x < 0 || y < 0 || blockWidth <= 0 || blockHeight <= 0 || x + blockWidth > _width || y + blockHeight > _height) {
        Log::Error("Texture::GetPixels: the block lies outside the texture");
        return out;
    }
    out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col) out.push_back(GetPixel(x + col, y + row));
    return out;
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    // Everything is checked before the first write, so a refused call leaves the pixels untouched.
    // The colour count must match exactly: a 4 by 2 block takes 8.
    if (x < 0 || y < 0 || blockWidth <= 0 || blockHeight <= 0 || x + blockWidth > _width || y + blockHeight > _height ||
        colors.size() != static_cast<size_t>(blockWidth) * blockHeight) {
        Log::Error("Texture::SetPixels: the block lies outside the texture or the colours do not fill it");
        return;
    }
    size_t i = 0;
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col) SetPixel(x + col, y + row, colors[i++]);
}

void Texture::Fill(Color c) {
    const std::uint8_t bytes[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], bytes, 4);
}

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // RGBA32 means red, green, blue, alpha in memory order on any byte order, which lets whole
    // rows be copied as bytes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // The surface's pitch may include padding after each row, while the texture has none, so
    // source and target advance by different steps. In a 3-row image, file row 0 lands in texture
    // row 2.
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Image files list rows from the top; textures from the bottom.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&texture->_pixels[static_cast<size_t>(rgba->h - 1 - row) * rowBytes], src + static_cast<size_t>(row) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

bool Texture::SavePng(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(surface);
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    // The same flip as in LoadPng, so a saved and reloaded image stands the same way up.
    for (int row = 0; row < _height; ++row)
        std::memcpy(dst + static_cast<size_t>(row) * surface->pitch, &_pixels[static_cast<size_t>(_height - 1 - row) * rowBytes], rowBytes);
    SDL_UnlockSurface(surface);
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    // `error` is written only on failure; the surface is freed either way.
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

std::unique_ptr<Texture> ResourceLoader<Texture>::Load(const std::string& path) {
    if (path.empty() || path.back() == '/') return nullptr;
    // "UI/Knob" becomes "resources/UI/Knob.png".
    const std::string file = "resources/" + path + ".png";
    std::string error;
    auto texture = Texture::LoadPng(Paths::Asset(file), error);
    if (!texture) Log::Error("cannot load the texture " + file + ": " + error);
    return texture;
}

void FieldCodec<Texture*>::Read(const nlohmann::json& j, Texture*& v, Fields& f) { ReadImageField(j, v, f, "texture"); }

}  // namespace engine
