/*
 * Rasterises glyphs with SDL_ttf on demand, packs them into texture pages and lays text out as
 * quads. Layout and Measure pick a face by whole pixel size, decode the UTF-8 text and let
 * BreakLines place its glyphs; GlyphFor fills the face's cache and the atlas on the first use of a
 * character. Placed glyphs are pointers into that cache, so a Lines object relies on the font that
 * filled it. Coordinates grow upward, unlike the rows of an SDL surface.
 */
#include "platform/render/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/GeometryQueue.h"
#include "platform/render/Texture.h"
#include "platform/render/Utf8.h"

#include <SDL_ttf.h>

#include <cmath>

namespace engine {

namespace {
constexpr int PageSize = 1024;
constexpr int Padding = 1;

// Faces are opened at whole pixel sizes.
int PixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }
}  // namespace

// One atlas texture filled in shelves from left to right: the cursor is where the next glyph goes,
// and `shelfHeight` is the tallest glyph of the current shelf.
struct Font::Page {
    std::unique_ptr<Texture> texture = std::make_unique<Texture>(PageSize, PageSize);
    int cursorX = Padding, cursorY = Padding, shelfHeight = 0;
};

Font* Font::Default() {
    // Opened once, on first call; if that fails, later calls return null as well without trying
    // again.
    static std::unique_ptr<Font> font = Open(Paths::Asset("fonts/DejaVuSans.ttf"));
    return font.get();
}

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("cannot start the font rasteriser: ") + TTF_GetError());
        return nullptr;
    }
    // Opens the file once at an arbitrary size to report a bad font here; the faces used for
    // drawing are opened later by FaceFor.
    TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 16);
    if (!probe) {
        Log::Error("cannot open the font " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    return std::unique_ptr<Font>(new Font(file));
}

Font::Font(std::filesystem::path file) : _file(std::move(file)), _lines(std::make_unique<Lines>()) {}

Font::~Font() {
    for (auto& [size, face] : _faces)
        if (face.font) TTF_CloseFont(face.font);
}

Font::Face& Font::FaceFor(float fontSize) {
    const int size = PixelSize(fontSize);
    auto it = _faces.find(size);
    if (it != _faces.end()) return it->second;
    // The entry is made before the font is opened, so a size that fails stays cached with a null
    // font and is logged once, not on every call.
    Face& face = _faces[size];
    face.font = TTF_OpenFont(_file.string().c_str(), size);
    if (face.font) {
        TTF_SetFontKerning(face.font, 1);
        face.lineHeight = static_cast<float>(TTF_FontLineSkip(face.font));
        face.ascent = static_cast<float>(TTF_FontAscent(face.font));
    } else {
        Log::Error("cannot open the font " + _file.string() + " at size " + std::to_string(size) + ": " + TTF_GetError());
    }
    return face;
}

// Finds room for a glyph on the last page and returns its corner, or false if it is too big for an
// empty page. On a new page a 20x30 glyph goes to (1, 1) and the cursor moves to x = 22; if
// nothing taller follows, the next shelf starts at y = 1 + 30 + 1 = 32.
bool Font::Place(int width, int height, int& page, int& x, int& y) {
    if (width + 2 * Padding > PageSize || height + 2 * Padding > PageSize) return false;
    if (_pages.empty()) _pages.push_back(std::make_unique<Page>());
    Page* p = _pages.back().get();
    if (p->cursorX + width + Padding > PageSize) {
        p->cursorX = Padding;
        p->cursorY += p->shelfHeight + Padding;
        p->shelfHeight = 0;
    }
    // Earlier pages are not searched again, so space left on them stays empty.
    if (p->cursorY + height + Padding > PageSize) {
        _pages.push_back(std::make_unique<Page>());
        p = _pages.back().get();
    }
    page = static_cast<int>(_pages.size()) - 1;
    x = p->cursorX;
    y = p->cursorY;
    p->cursorX += width + Padding;
    p->shelfHeight = std::max(p->shelfHeight, height);
    return true;
}

const Font::Glyph& Font::GlyphFor(Face& face, char32_t codepoint) {
    auto it = face.glyphs.find(codepoint);
    if (it != face.glyphs.end()) return it->second;
    // Stored under the requested character before anything can fail, so a failed glyph is not
    // tried again, and a missing character keeps its own entry although it is drawn as U+FFFD.
    Glyph& glyph = face.glyphs[codepoint];
    if (!face.font) return glyph;
    if (!TTF_GlyphIsProvided32(face.font, codepoint)) codepoint = 0xFFFD;
    int minX, maxX, minY, maxY, advance;
    if (TTF_GlyphMetrics32(face.font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // RGBA32 means the bytes are in the order R, G, B, A on any machine, so alpha is at offset 3;
    // rows are `pitch` bytes apart, which may exceed width * 4.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    auto alpha = [&](int x, int row) { return pixels[row * surface->pitch + x * 4 + 3]; };
    // Crop to the inked pixels; the surface's top row is the font's ascent line, its left the pen.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int row = 0; row < surface->h; ++row)
        for (int x = 0; x < surface->w; ++x)
            if (alpha(x, row)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    int page, ax, ay;
    const int w = right - left + 1, h = bottom - top + 1;
    // A glyph without ink, such as a space, leaves `right` at -1 and skips Place; it keeps its
    // advance but gets no quad.
    if (right >= 0 && Place(w, h, page, ax, ay)) {
        Texture& atlas = *_pages[page]->texture;
        for (int row = 0; row < h; ++row)
            for (int x = 0; x < w; ++x)
                atlas.SetPixel(ax + x, ay + h - 1 - row, Color(1, 1, 1, Texture::ToFloat(alpha(left + x, top + row))));
        atlas.Apply();
        glyph.page = page;
        glyph.uv = {static_cast<float>(ax) / PageSize, static_cast<float>(ay) / PageSize, static_cast<float>(w) / PageSize,
                    static_cast<float>(h) / PageSize};
        glyph.left = static_cast<float>(left);
        // Distance from the baseline up to the lower edge: with ascent 15 and the last inked row
        // 17 it is 15 - 18 = -3, three pixels below the baseline.
        glyph.bottom = face.ascent - static_cast<float>(bottom + 1);
        glyph.width = static_cast<float>(w);
        glyph.height = static_cast<float>(h);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

// Splits the decoded text into lines, each a range in the shared glyph array. With 10-pixel
// advances, no kerning and a width of 45, "ab cd" overflows at d (40 + 10 > 45): the line is cut
// back to "ab" and c starts the next one. Even empty text yields one line.
void Font::BreakLines(Face& face, float maxWidth, bool wrap, Lines& out) {
    const std::u32string_view text = out._codepoints;
    std::vector<PlacedGlyph>& glyphs = out._glyphs;
    std::vector<Line>& lines = out._lines;
    glyphs.clear();
    lines.assign(1, Line{});
    char32_t previous = 0;
    size_t breakIndex = 0;   // index in `text` after the current line's last space; 0: none
    size_t breakGlyphs = 0;  // glyphs of the line before that space
    bool wrapped = false;    // the current line began at a wrap, so leading spaces drop
    auto newLine = [&](bool atWrap) {
        lines.push_back({glyphs.size(), 0, 0});
        previous = 0;
        breakIndex = breakGlyphs = 0;
        wrapped = atWrap;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            newLine(false);
            continue;
        }
        Line& line = lines.back();  // the last line: its glyphs end `glyphs`
        // The spaces at which a line wrapped must not indent the next one; those after a newline
        // or at the start of the text stay.
        if (c == U' ' && wrapped && line.count == 0) continue;
        float pen = line.width;
        if (previous && face.font) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face.font, previous, c));
        const Glyph& glyph = GlyphFor(face, c);
        // Spaces may overhang, as they are trimmed later. Requiring a glyph on the line places at
        // least one per line, so a width smaller than a single character cannot loop forever.
        if (wrap && maxWidth > 0 && c != U' ' && line.count > 0 && pen + glyph.advance > maxWidth) {
            if (breakIndex > 0) {
                // The word after the last space moves down.
                line.count = breakGlyphs;
                glyphs.resize(line.first + line.count);
                // The loop's ++i then resumes at the first character after the space; in the other
                // branch --i makes it read the same character again.
                i = breakIndex - 1;
            } else {
                --i;  // a word wider than the line breaks here
            }
            newLine(true);
            continue;
        }
        // Recorded at the first space of a run, so a wrap after several spaces drops them all.
        if (c == U' ' && (line.count == 0 || previous != U' ')) breakGlyphs = line.count;
        glyphs.push_back({&glyph, pen});
        ++line.count;
        line.width = pen + glyph.advance;
        previous = c;
        if (c == U' ') breakIndex = i + 1;
    }
    // Trailing spaces take no room in alignment.
    const Glyph* space = &GlyphFor(face, U' ');
    // Trimming lowers `count` but leaves the glyphs in the array, so later lines keep their
    // `first`. The width is worked out again here because a line cut back at a wrap still holds
    // its old one.
    for (Line& line : lines) {
        while (line.count > 0 && glyphs[line.first + line.count - 1].glyph == space) --line.count;
        const PlacedGlyph* last = line.count > 0 ? &glyphs[line.first + line.count - 1] : nullptr;
        line.width = last ? last->penX + last->glyph->advance : 0;
    }
}

Vector2 Font::Measure(std::string_view utf8, float fontSize) {
    Face& face = FaceFor(fontSize);
    // A local set keeps measuring from disturbing the lines cached for Layout.
    Lines lines;
    DecodeUtf8(utf8, lines._codepoints);
    BreakLines(face, 0, false, lines);
    float width = 0;
    for (const Line& line : lines._lines) width = std::max(width, line.width);
    return {width, face.lineHeight * static_cast<float>(lines._lines.size())};
}

// The font's own set remembers a single text, so callers that alternate between texts do better
// with a set for each.
void Font::Layout(std::string_view utf8, const Rect& rect, const TextStyle& style, GeometryQueue& queue) {
    Layout(utf8, rect, style, queue, *_lines);
}

void Font::Layout(std::string_view utf8, const Rect& rect, const TextStyle& style, GeometryQueue& queue, Lines& set) {
    Face& face = FaceFor(style.FontSize);
    if (!face.font) return;
    const int size = PixelSize(style.FontSize);
    // Lines are broken again only if something that affects them changed. Without wrapping the
    // width has no influence, so a resized rect reuses them; alignment and colour are applied
    // afresh on each call.
    const bool same = set._font == this && set._text == utf8 && set._size == size && set._wrap == style.Wrap &&
                      (!style.Wrap || set._maxWidth == rect.width);
    if (!same) {
        set._font = this;
        set._text.assign(utf8);
        set._size = size;
        set._wrap = style.Wrap;
        set._maxWidth = rect.width;
        DecodeUtf8(utf8, set._codepoints);
        BreakLines(face, rect.width, style.Wrap, set);
    }
    const std::vector<Line>& lines = set._lines;
    const float height = face.lineHeight * static_cast<float>(lines.size());
    // Top edge of the text block. For a rect from 0 to 100 and text 40 high it is 100 for top, 70
    // for middle and 40 for bottom alignment.
    float top = rect.y + rect.height;
    if (style.Vertical == VerticalAlign::Middle) top = rect.y + (rect.height + height) * 0.5f;
    if (style.Vertical == VerticalAlign::Bottom) top = rect.y + height;
    const std::uint32_t rgba = GeometryQueue::Pack(style.Color);
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float x = rect.x;
        if (style.Horizontal == HorizontalAlign::Center) x = rect.x + (rect.width - line.width) * 0.5f;
        if (style.Horizontal == HorizontalAlign::Right) x = rect.x + rect.width - line.width;
        // Whole pixels keep the glyphs sharp.
        x = std::round(x);
        // Lines step down from the top, and the baseline lies one ascent below the top of its
        // line: top 100, line height 20 and ascent 15 give 85, then 65.
        const float baseline = std::round(top - face.lineHeight * static_cast<float>(n) - face.ascent);
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            const PlacedGlyph& placed = set._glyphs[k];
            const Glyph& g = *placed.glyph;
            if (g.page < 0) continue;
            const float x0 = x + placed.penX + g.left, y0 = baseline + g.bottom;
            const float x1 = x0 + g.width, y1 = y0 + g.height;
            const Rect& uv = g.uv;
            // Set for each glyph, because the characters of one text may lie on different pages.
            queue.SetState(_pages[g.page]->texture.get());
            queue.AddQuad({x0, y0, 0, uv.x, uv.y, rgba}, {x0, y1, 0, uv.x, uv.y + uv.height, rgba},
                          {x1, y1, 0, uv.x + uv.width, uv.y + uv.height, rgba}, {x1, y0, 0, uv.x + uv.width, uv.y, rgba});
        }
    }
}

}  // namespace engine
