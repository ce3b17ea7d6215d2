#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// Where a texture lives on the GPU; written by the renderer that uploads it.
struct TextureGpuSlot {
    unsigned name = 0;      // the GL texture name
    unsigned context = 0;   // which renderer made it; names of a gone renderer are stale
    unsigned revision = 0;  // the pixel revision last uploaded
};

// An image with pixels the CPU reads and writes: four 8-bit channels (red, green, blue,
// alpha). Pixel (0, 0) is the lower-left corner; x grows to the right and y upward.
// Changes reach the screen after Apply, which uploads the pixels (and rebuilds the
// mipmaps) the next time the texture is drawn.
class Texture final : public Object {
public:
    Texture(int width, int height, bool mipmaps = false);
    ~Texture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasMipmaps() const { return _mipmaps; }
    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode filter) { _filter = filter; }
    WrapMode Wrap() const { return _wrap; }
    void SetWrap(WrapMode wrap) { _wrap = wrap; }

    // A pixel outside the texture reads as the nearest edge pixel; writing one does nothing.
    Color GetPixel(int x, int y) const {
        x = Mathf::Clamp(x, 0, _width - 1);
        y = Mathf::Clamp(y, 0, _height - 1);
        const std::uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
        return {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]), ToFloat(p[3])};
    }
    void SetPixel(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return;
        std::uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }

    // Bulk copies, row by row from the bottom; a block must lie inside the texture.
    std::vector<Color> GetPixels() const { return GetPixels(0, 0, _width, _height); }
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(std::span<const Color> colors) { SetPixels(0, 0, _width, _height, colors); }
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    // Every pixel the same colour.
    void Fill(Color c);

    // The raw pixels, 4 bytes each, rows from the bottom.
    std::span<const std::uint8_t> RawPixels() const { return _pixels; }
    std::span<std::uint8_t> RawPixels() { return _pixels; }

    // Marks the pixels for upload; the renderer rebuilds the mipmaps when it uploads.
    void Apply() { ++_revision; }
    unsigned Revision() const { return _revision; }

    // PNG files, through SDL_image. Load returns null and sets `error` when the file cannot be read.
    static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    // Renderer side.
    TextureGpuSlot& GpuSlot() const { return _gpu; }
    // Called with the GPU slot of every texture that goes away (set by the live renderer).
    static void SetReleaseHook(std::function<void(const TextureGpuSlot&)> hook);

    static float ToFloat(std::uint8_t v) { return ByteToFloat()[v]; }
    static std::uint8_t ToByte(float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }

private:
    static const float* ByteToFloat();

    int _width;
    int _height;
    bool _mipmaps;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
    std::vector<std::uint8_t> _pixels;
    unsigned _revision = 1;
    mutable TextureGpuSlot _gpu;
};

// Textures are assets/resources/PATH.png. A path that names a folder (empty, or ending in
// "/") names no image and gives null without a log line; a missing or bad file gives null
// after one.
template <>
struct ResourceLoader<Texture> {
    static std::unique_ptr<Texture> Load(const std::string& path);
};

// A scene-file texture field: the resource path as a string, or null.
template <>
struct FieldCodec<Texture*> {
    static void Read(const nlohmann::json& j, Texture*& v, Fields& f);
};

// Reads a scene-file field naming an image resource (a Texture, or a Sprite of one): null
// leaves it empty; `kind` ("texture") names what was expected in the error.
template <class Image>
void ReadImageField(const nlohmann::json& j, Image*& v, Fields& f, const char* kind) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) f.Fail(std::string("expected a ") + kind + "'s resource path");
    v = Resources::Load<Image>(j.get<std::string>());
    if (!v) f.Fail("no image at resources/" + j.get<std::string>() + ".png");
}

}  // namespace engine
