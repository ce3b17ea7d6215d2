/*
 * Lays out text with the default font and checks the glyph quads that land in a geometry queue,
 * then checks UTF-8 decoding. The layout tests reduce the quads to one bounding box and compare it
 * with the rectangle, where y grows upwards. Kept lines are checked against a fresh layout, vertex
 * by vertex.
 */
#include "platform/render/Font.h"
#include "platform/render/GeometryQueue.h"
#include "platform/render/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Rect;

// The box around every glyph quad the layout made.
Rect Extent(const engine::GeometryQueue& queue) {
    // The limits start inverted so that the first vertex replaces all four. An empty queue leaves
    // a box of negative width and height, which the height checks below turn into a failure.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vertex& v : queue.Vertices()) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(Font, WrapsBetweenWordsInsideTheRectangle) {
    engine::Font* font = engine::Font::Default();
    ASSERT_TRUE(font);
    const char* text = "Land on your feet to score the trick";
    const engine::Vector2 oneLine = font->Measure(text, 20);
    // Makes sure the text cannot fit the 150-wide rectangle on one line, or the wrapping checks
    // would prove nothing.
    EXPECT_GT(oneLine.x, 200);

    engine::TextStyle style;
    style.FontSize = 20;
    engine::GeometryQueue queue;
    font->Layout(text, {0, 0, 150, 200}, style, queue);
    const Rect box = Extent(queue);
    EXPECT_LE(box.x + box.width, 150);
    EXPECT_GE(box.x, 0);
    EXPECT_GT(box.height, 2.5f * oneLine.y) << "needs three lines or more";
    EXPECT_LE(box.y + box.height, 200) << "starts at the top";
    // Every glyph but the spaces gets a quad.
    EXPECT_EQ(queue.Vertices().size(), 4u * 29);
}

TEST(Font, AlignsLinesInTheRectangle) {
    engine::Font* font = engine::Font::Default();
    ASSERT_TRUE(font);
    engine::TextStyle style;
    style.FontSize = 24;
    style.Horizontal = engine::HorizontalAlign::Center;
    style.Vertical = engine::VerticalAlign::Middle;
    engine::GeometryQueue centred;
    font->Layout("Go", {100, 100, 200, 100}, style, centred);
    const Rect c = Extent(centred);
    // The rectangle spans 100 to 300 across and 100 to 200 up, so its middle is (200, 150). The
    // tolerances allow for glyph quads not filling their line evenly.
    EXPECT_NEAR(c.x + c.width / 2, 200, 3);
    EXPECT_NEAR(c.y + c.height / 2, 150, 6);

    style.Horizontal = engine::HorizontalAlign::Right;
    style.Vertical = engine::VerticalAlign::Bottom;
    engine::GeometryQueue right;
    font->Layout("Go\nGo", {100, 100, 200, 100}, style, right);
    const Rect r = Extent(right);
    EXPECT_NEAR(r.x + r.width, 300, 3);
    // Bottom alignment puts the lowest quads near y = 100, the rectangle's lower edge.
    EXPECT_GE(r.y, 96);
    EXPECT_LT(r.y, 110);
    // Taller than 36 units at size 24, which takes both lines: the newline must have broken the
    // text.
    EXPECT_GT(r.height, 1.5f * 24);
}

// Kept lines set again as their text, size, wrap width or wrapping change lay out as fresh ones.
TEST(Font, KeptLinesFollowTheirTextSizeAndWidth) {
    engine::Font* font = engine::Font::Default();
    ASSERT_TRUE(font);
    struct Case {
        const char* text;
        float size, width;
        bool wrap;
    };
    // Lives across the whole loop, so each case starts from the lines the case before left. The
    // second case repeats the first, the next four change width, wrapping, size and text in turn,
    // and the last returns to the first input.
    engine::Font::Lines kept;
    for (auto c : {Case{"Land on your feet", 20, 150, true}, Case{"Land on your feet", 20, 150, true},
                   Case{"Land on your feet", 20, 80, true}, Case{"Land on your feet", 20, 80, false},
                   Case{"Land on your feet", 30, 80, false}, Case{"Land", 30, 80, false}, Case{"Land on your feet", 20, 150, true}}) {
        engine::TextStyle style;
        style.FontSize = c.size;
        style.Wrap = c.wrap;
        const Rect rect{0, 0, c.width, 300};
        engine::GeometryQueue fresh, again;
        engine::Font::Lines none;
        font->Layout(c.text, rect, style, fresh, none);
        font->Layout(c.text, rect, style, again, kept);
        // Stops the test on a mismatch, since the loop below indexes both lists by the fresh one's
        // size.
        ASSERT_EQ(again.Vertices().size(), fresh.Vertices().size()) << c.text << " " << c.size << " " << c.width;
        for (size_t i = 0; i < fresh.Vertices().size(); ++i) {
            EXPECT_EQ(again.Vertices()[i].x, fresh.Vertices()[i].x) << c.text << " " << c.size << " " << c.width << " #" << i;
            EXPECT_EQ(again.Vertices()[i].y, fresh.Vertices()[i].y) << c.text << " " << c.size << " " << c.width << " #" << i;
        }
    }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(engine::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), std::u32string(U"A\u00E9\u20AC\U0001F600"));
    // One bad byte becomes one replacement and the text after it survives. The literal is split
    // because "\xFFb" would be read as a single, longer hex escape.
    EXPECT_EQ(engine::DecodeUtf8("a\xFF" "b"), std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(engine::DecodeUtf8("\xC3"), std::u32string(U"\uFFFD"));           // cut short
    EXPECT_EQ(engine::DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));  // overlong
    // The three bytes would decode to U+D800, which is not a character, so each byte is replaced
    // on its own.
    EXPECT_EQ(engine::DecodeUtf8("\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));  // surrogate
}

}  // namespace
