#pragma once

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/TextStyle.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class GeometryQueue;
class Texture;

// A TrueType font whose glyphs are rasterised (by SDL_ttf) into atlas textures as they
// are first needed, at whole pixel sizes.
class Font {
public:
    // assets/fonts/DejaVuSans.ttf, opened once; null (after a log line) when it cannot be opened.
    static Font* Default();

    // Null (after a log line) when the file is not a font.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file);
    ~Font();

    // Width and height in pixels of the text set without wrapping.
    Vector2 Measure(std::string_view utf8, float fontSize);
    // Sets the text in the rectangle and appends a quad per glyph.
    void Layout(std::string_view utf8, const Rect& rect, const TextStyle& style, GeometryQueue& queue);

private:
    struct Glyph {
        int page = -1;  // atlas page; -1 draws nothing
        Rect uv;        // in the page
        float left = 0, bottom = 0, width = 0, height = 0;  // the bitmap from the pen on the baseline, pixels
        float advance = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        float lineHeight = 0;
        float ascent = 0;
        std::map<char32_t, Glyph> glyphs;
    };
    struct Page;
    struct PlacedGlyph {
        const Glyph* glyph;
        float penX;
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
    };

    explicit Font(std::filesystem::path file);
    Face& FaceFor(float fontSize);
    const Glyph& GlyphFor(Face& face, char32_t codepoint);
    std::vector<Line> BreakLines(Face& face, std::u32string_view text, float maxWidth, bool wrap);
    bool Place(int width, int height, int& page, int& x, int& y);

    std::filesystem::path _file;
    std::map<int, Face> _faces;
    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace engine
