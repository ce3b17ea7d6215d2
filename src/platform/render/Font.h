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

    class Lines;

    // Width and height in pixels of the text set without wrapping.
    Vector2 Measure(std::string_view utf8, float fontSize);
    // Sets the text in the rectangle and appends a quad per glyph. `lines` keeps the text's
    // line breaks from call to call (a label drawn every frame): they are found again only
    // when the text, its size, its wrap width or the font changes.
    void Layout(std::string_view utf8, const Rect& rect, const TextStyle& style, GeometryQueue& queue, Lines& lines);
    // The same with the font's own lines, found again whenever the text differs from the last one's.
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
        size_t first = 0, count = 0;  // in Lines::_glyphs
        float width = 0;
    };

    explicit Font(std::filesystem::path file);
    Face& FaceFor(float fontSize);
    const Glyph& GlyphFor(Face& face, char32_t codepoint);
    // Breaks `out._codepoints` into lines.
    void BreakLines(Face& face, float maxWidth, bool wrap, Lines& out);
    bool Place(int width, int height, int& page, int& x, int& y);

    std::filesystem::path _file;
    std::map<int, Face> _faces;
    std::vector<std::unique_ptr<Page>> _pages;
    std::unique_ptr<Lines> _lines;
};

// One text broken into lines by a font, in buffers that keep their capacity when it is set again.
class Font::Lines {
private:
    friend class Font;
    // What the lines were set for; no font: nothing yet.
    const Font* _font = nullptr;
    std::string _text;
    int _size = 0;
    float _maxWidth = 0;
    bool _wrap = false;

    std::u32string _codepoints;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
};

}  // namespace engine
