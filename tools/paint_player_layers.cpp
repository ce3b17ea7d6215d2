// Paints the athlete's texture layers (skin, clothes, shirt, sleeves with their prints,
// tattoos, wristband, faces, shoes) into assets/resources/Textures/Player/ as PNG files,
// each sized and laid out to fit the athlete's texture layout.
//
// usage: paint_player_layers [OUTPUT_DIR]
#include "platform/core/Math.h"
#include "platform/core/Paths.h"
#include "platform/render/Texture.h"
#include "services/PlayerTextureLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using game::BodyPart;
using L = game::PlayerTextureLayout;

// A shape as a signed distance in pixels: negative inside.
using Shape = std::function<float(Vector2)>;
// A colour that may vary over the picture.
using Paint = std::function<Color(Vector2)>;

// Zero on the rim, and -r at the centre. Fill and Shaded read these values as pixels, so a new
// shape must keep that scale.
Shape Circle(Vector2 c, float r) {
    return [=](Vector2 p) { return (p - c).Magnitude() - r; };
}
// Exact for a circle, otherwise an estimate that is too small along the longer axis. With radii
// {34, 28}, a point 34 pixels beyond the rim on the x axis has k = 2 and yields 28. The sign is
// right everywhere, so the outline itself is exact.
Shape Ellipse(Vector2 c, Vector2 r) {
    return [=](Vector2 p) {
        const Vector2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
        const float k = q.Magnitude();
        return (k - 1) * std::min(r.x, r.y);
    };
}
// A segment with a radius growing from ra at a to rb at b.
Shape Capsule(Vector2 a, Vector2 b, float ra, float rb) {
    return [=](Vector2 p) {
        const Vector2 ab = b - a;
        // Projects p onto the segment and clamps to its ends, which makes the caps round. The two
        // ends must differ, or this divides 0 by 0.
        const float t = engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab));
        return (p - (a + ab * t)).Magnitude() - (ra + (rb - ra) * t);
    };
}
Shape Capsule(Vector2 a, Vector2 b, float r) { return Capsule(a, b, r, r); }
Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](Vector2 p) {
        // The box is shrunk by r on each side and the distance grown back by r at the end, which
        // rounds the corners. A 40 x 20 box with r = 4 has h = {16, 6}; at its centre q is {-16,
        // -6} and the result is -6 - 4 = -10, the distance to the nearest side. r may be at most
        // half the shorter side.
        const Vector2 c{(x0 + x1) / 2, (y0 + y1) / 2}, h{(x1 - x0) / 2 - r, (y1 - y0) / 2 - r};
        const Vector2 q{std::fabs(p.x - c.x) - h.x, std::fabs(p.y - c.y) - h.y};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}
// Takes the nearest edge for the distance and counts edge crossings for the sign. The outline
// closes itself from the last point to the first. It needs at least one point, and neighbouring
// points must differ, since the edge length is a divisor.
Shape Polygon(std::vector<Vector2> points) {
    return [points](Vector2 p) {
        // d stays a squared distance until the return, which saves a square root per edge.
        float d = Vector2::Dot(p - points[0], p - points[0]);
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 e = points[j] - points[i], w = p - points[i];
            const Vector2 b = w - e * engine::Mathf::Clamp01(Vector2::Dot(w, e) / Vector2::Dot(e, e));
            d = std::min(d, Vector2::Dot(b, b));
            // Casts a ray from p toward larger x and flips the flag at each edge it crosses; an
            // odd count means inside. A horizontal edge fails the first test, so the division by
            // its zero height is not reached.
            if ((points[i].y > p.y) != (points[j].y > p.y) &&
                p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) + points[i].x)
                inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(d);
    };
}
// The combined shapes hold copies of their parts, so they may be built from temporaries and
// outlive them.
Shape Union(Shape a, Shape b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}
Shape Intersect(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}
// Negating b swaps its inside and outside, so this is a overlapped with everything that is not b.
Shape Subtract(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), -b(p)); };
}
// A negative amount shrinks the shape; PaintForearmStar uses both signs to get an outline.
Shape Grow(Shape a, float by) {
    return [=](Vector2 p) { return a(p) - by; };
}
// Takes a y of the canvas, not of a body part, so callers add the part's own r.y. y grows upward.
Shape Above(float y) {
    return [=](Vector2 p) { return y - p.y; };
}
Shape Below(float y) {
    return [=](Vector2 p) { return p.y - y; };
}

Paint Solid(Color c) {
    return [=](Vector2) { return c; };
}
// Alpha stays as it is; only the brightness changes.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Lighter toward the shape's middle, darker at its rim: a simple rounded look.
Paint Shaded(Color c, const Shape& shape, float depth) {
    // The factor runs from 0.78 at the rim to 1 at `depth` pixels inside. With depth 20, a point 5
    // pixels in has inside = 0.25, a root of 0.5 and the factor 0.89. The shape is captured by
    // copy, so the paint does not depend on the caller's object.
    return [=](Vector2 p) {
        const float inside = engine::Mathf::Clamp01(-shape(p) / depth);
        return Scaled(c, 0.78f + 0.22f * std::sqrt(inside));
    };
}

// A picture in straight (not premultiplied) colour, pixel (0, 0) at the lower left.
class Canvas {
public:
    // Starts fully transparent, so whatever is not painted stays see-through in the saved layer.
    Canvas(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, Color::Clear()) {}

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Lays the paint over the shape, with edges smoothed over one pixel.
    void Fill(const Shape& shape, const Paint& paint, float alpha = 1) {
        // Tests each pixel of the canvas against the shape, however small the shape is. Parts of a
        // shape beyond the canvas are simply cut off. Later fills lie over earlier ones, so the
        // order of calls decides what shows.
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                // Samples at the pixel's centre, so an edge on a whole coordinate falls between
                // two pixels and stays sharp.
                const Vector2 p{x + 0.5f, y + 0.5f};
                // Half a pixel inside gives full coverage, half a pixel outside none, and exactly
                // on the edge 0.5.
                const float coverage = engine::Mathf::Clamp01(0.5f - shape(p)) * alpha;
                if (coverage <= 0) continue;
                Color src = paint(p);
                src.a *= coverage;
                Color& dst = _pixels[static_cast<size_t>(y) * _width + x];
                // Puts the source over what is there. Colours are weighted by alpha and divided by
                // the resulting alpha because they are stored unmultiplied. Half-covered ink on a
                // clear pixel gives a = 0.5 with the ink's full colour, so edges do not darken
                // toward the clear background.
                const float a = src.a + dst.a * (1 - src.a);
                // Guards the division below when both source and destination are clear.
                if (a <= 0) continue;
                dst = {(src.r * src.a + dst.r * dst.a * (1 - src.a)) / a, (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a,
                       (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a, a};
            }
    }
    void Fill(const Shape& shape, Color color, float alpha = 1) { Fill(shape, Solid(color), alpha); }

    bool Save(const std::filesystem::path& file) const {
        engine::Texture texture(_width, _height);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) texture.SetPixel(x, y, _pixels[static_cast<size_t>(y) * _width + x]);
        // Layer names can contain a subfolder, so the folder is made here for each file. This
        // overload throws on failure instead of returning false.
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        if (!texture.SavePng(file, error)) {
            std::fprintf(stderr, "error: cannot write %s: %s\n", file.string().c_str(), error.c_str());
            return false;
        }
        return true;
    }

private:
    int _width, _height;
    std::vector<Color> _pixels;
};

// Palette.
constexpr Color SkinTone{1.0f, 0.86f, 0.75f};
constexpr Color Hair{0.30f, 0.19f, 0.11f};
constexpr Color Ink{0.13f, 0.19f, 0.30f};
constexpr Color Trousers{0.21f, 0.26f, 0.36f};
constexpr Color Belt{0.13f, 0.12f, 0.13f};
constexpr Color Buckle{0.80f, 0.68f, 0.32f};
constexpr Color Shirt{0.95f, 0.95f, 0.96f};
constexpr Color Dye{0.96f, 0.96f, 0.96f};  // white cloth that takes the theme colour
constexpr Color Print{0.22f, 0.22f, 0.26f};

// A body part's rectangle relative to a layer placed at `place`.
Rect Local(BodyPart part, L::Place place) {
    // Turns layout coordinates into canvas coordinates. A part at x = 300 on a layer placed at x =
    // 256 starts at x = 44 of that layer's canvas.
    const Rect r = L::PixelRect(part);
    return {r.x - place.x, r.y - place.y, r.width, r.height};
}
Vector2 At(const Rect& r, float x, float y) { return {r.x + x, r.y + y}; }

// The body's outlines, in a part's own rectangle; shared by the skin and what lies over it.
Shape HeadShape(const Rect& r) {
    // The head looks to the right: the skull spans x 10 to 110, and the nose reaches 112 + 8 =
    // 120.
    Shape skull = Ellipse(At(r, 60, 64), {50, 50});
    Shape jaw = Ellipse(At(r, 80, 34), {34, 28});
    Shape nose = Circle(At(r, 112, 60), 8);
    return Union(Union(skull, jaw), nose);
}
Shape UpperTorsoShape(const Rect& r) {
    // The ellipse reaches x = 84 + 30 = 114, which bulges the chest 4 pixels past the box.
    return Union(RoundRect(r.x + 16, r.y, r.x + 110, r.y + r.height, 22), Ellipse(At(r, 84, 70), {30, 36}));
}
Shape MiddleTorsoShape(const Rect& r) { return RoundRect(r.x + 18, r.y, r.x + 108, r.y + r.height, 16); }
// Limbs are thicker at the upper end. This one spans y from 22 - 19 = 3 to 162 + 24 = 186, and the
// sleeve, tattoo and print positions are chosen to fit it.
Shape UpperArmShape(const Rect& r) { return Capsule(At(r, 30, 22), At(r, 30, 162), 19, 24); }
Shape ForearmShape(const Rect& r) { return Capsule(At(r, 30, 18), At(r, 30, 124), 14, 19); }
Shape HandShape(const Rect& r) {
    Shape palm = Ellipse(At(r, 28, 34), {18, 18});
    Shape fingers = RoundRect(r.x + 12, r.y + 3, r.x + 40, r.y + 34, 8);
    Shape thumb = Capsule(At(r, 36, 38), At(r, 47, 22), 6);
    Shape wrist = Capsule(At(r, 28, 46), At(r, 28, 62), 12);
    return Union(Union(palm, fingers), Union(thumb, wrist));
}
Shape LowerTorsoShape(const Rect& r) { return RoundRect(r.x + 14, r.y + 4, r.x + 114, r.y + r.height, 20); }
Shape ThighShape(const Rect& r) { return Capsule(At(r, 36, 24), At(r, 36, 140), 22, 30); }
Shape CalfShape(const Rect& r) { return Capsule(At(r, 32, 20), At(r, 32, 140), 15, 22); }
// The toe points right; its ellipse ends at x = 42 + 16 = 58, flush with the sole.
Shape ShoeShape(const Rect& r) {
    Shape sole = RoundRect(r.x + 2, r.y + 1, r.x + 58, r.y + 10, 4);
    Shape toe = Ellipse(At(r, 42, 15), {16, 12});
    Shape heel = RoundRect(r.x + 4, r.y + 6, r.x + 40, r.y + 34, 9);
    return Union(sole, Union(toe, heel));
}

bool Save(const Canvas& canvas, const std::filesystem::path& dir, const std::string& name) {
    // The name may carry a folder, such as "Arm/1T-Shirt". The size is printed after a successful
    // write, as the failure has already been reported by Canvas::Save.
    const bool ok = canvas.Save(dir / (name + ".png"));
    if (ok) std::printf("%s.png (%d x %d)\n", name.c_str(), canvas.Width(), canvas.Height());
    return ok;
}

// Works from back to front: each part gets its outline and body first, then its details. The layer
// starts at the layout's origin, so parts keep their layout positions.
void PaintSkin(Canvas& c) {
    const L::Place origin{0, 0};
    auto part = [&](const Shape& shape, float depth) {
        // The dark shape is one pixel larger and the body is painted over it, which leaves a thin
        // dark rim.
        c.Fill(Grow(shape, 1), Scaled(SkinTone, 0.62f));  // outline
        c.Fill(shape, Shaded(SkinTone, shape, depth));
    };
    const Rect head = Local(BodyPart::Head, origin);
    part(HeadShape(head), 26);
    c.Fill(Ellipse(At(head, 50, 58), {9, 13}), Scaled(SkinTone, 0.80f));  // ear
    c.Fill(Ellipse(At(head, 50, 58), {4, 7}), Scaled(SkinTone, 0.68f));
    // The circle cuts the hair back at the front and leaves the forehead bare.
    Shape hair = Subtract(Intersect(Grow(Ellipse(At(head, 60, 64), {50, 50}), 1), Above(78)), Circle(At(head, 118, 78), 26));
    // The ellipse adds hair at the back of the head. Clipping it to the head grown by 1 lets it
    // cover the outline without spilling beyond.
    c.Fill(Union(hair, Intersect(Ellipse(At(head, 34, 66), {26, 36}), Grow(HeadShape(head), 1))), Hair);
    c.Fill(Ellipse(At(head, 97, 72), {5, 6.5f}), Color(1, 1, 1));                   // eye
    c.Fill(Circle(At(head, 100, 72), 3.2f), Color(0.15f, 0.12f, 0.12f));            // pupil
    c.Fill(Capsule(At(head, 88, 84), At(head, 106, 86), 2.5f), Hair);              // brow
    c.Fill(Capsule(At(head, 99, 38), At(head, 111, 40), 1.6f), Color(0.70f, 0.38f, 0.36f));  // mouth
    part(UpperTorsoShape(Local(BodyPart::UpperTorso, origin)), 30);
    part(MiddleTorsoShape(Local(BodyPart::MiddleTorso, origin)), 28);
    for (BodyPart p : {BodyPart::UpperArmLeft, BodyPart::UpperArmRight}) part(UpperArmShape(Local(p, origin)), 16);
    for (BodyPart p : {BodyPart::ForearmLeft, BodyPart::ForearmRight}) part(ForearmShape(Local(p, origin)), 13);
    for (BodyPart p : {BodyPart::HandLeft, BodyPart::HandRight}) {
        const Rect r = Local(p, origin);
        part(HandShape(r), 10);
        // Three dark lines split the 28 pixel wide finger block, x 12 to 40, into four fingers of
        // 7 pixels.
        for (float x : {19.0f, 26.0f, 33.0f}) c.Fill(Capsule(At(r, x, 5), At(r, x, 20), 0.8f), Scaled(SkinTone, 0.7f));  // fingers
    }
}

void PaintClothes(Canvas& c) {
    // This layer covers the right-hand strip of the layout, so the offset is the full size less
    // the strip's width.
    const L::Place origin{L::Size - L::ClothesWidth, 0};
    auto part = [&](const Shape& shape, float depth) {
        c.Fill(Grow(shape, 1), Scaled(Trousers, 0.55f));
        c.Fill(shape, Shaded(Trousers, shape, depth));
    };
    const Rect waist = Local(BodyPart::LowerTorso, origin);
    part(LowerTorsoShape(waist), 26);
    c.Fill(Intersect(LowerTorsoShape(waist), Above(waist.y + 74)), Belt);
    c.Fill(RoundRect(waist.x + 92, waist.y + 76, waist.x + 108, waist.y + 90, 3), Buckle);
    // A smaller rectangle in the belt's colour leaves the buckle as a frame 4 pixels wide on each
    // side.
    c.Fill(RoundRect(waist.x + 96, waist.y + 80, waist.x + 104, waist.y + 86, 1.5f), Belt);
    for (BodyPart p : {BodyPart::ThighLeft, BodyPart::ThighRight}) {
        const Rect r = Local(p, origin);
        part(ThighShape(r), 20);
        // The line is clipped to the thigh because it runs close to the edge, where the narrow
        // lower end is only 36 + 22 = 58 wide.
        c.Fill(Intersect(ThighShape(r), Capsule(At(r, 58, 0), At(r, 54, 168), 1.2f)), Scaled(Trousers, 0.7f));  // seam
    }
    for (BodyPart p : {BodyPart::CalfLeft, BodyPart::CalfRight}) {
        const Rect r = Local(p, origin);
        part(CalfShape(r), 16);
        // Uses the grown shape so that the cuff also covers the outline.
        c.Fill(Intersect(Grow(CalfShape(r), 1), Below(r.y + 16)), Scaled(Trousers, 0.7f));  // cuff
    }
}

void PaintUpperTorso(Canvas& c) {
    const L::Place place = L::UpperTorsoPlace;
    const Rect upper = Local(BodyPart::UpperTorso, place), middle = Local(BodyPart::MiddleTorso, place);
    // The centre lies 4 pixels above the part's top edge, so the opening dips 18 - 4 = 14 pixels
    // into the shirt.
    Shape neck = Ellipse(At(upper, 78, upper.height + 4), {22, 18});
    // Cloth reaches 2 pixels beyond the body and its outline 3, enough to hide the skin layer's 1
    // pixel outline beneath it.
    Shape top = Subtract(Grow(UpperTorsoShape(upper), 2), neck);
    c.Fill(Grow(top, 1), Scaled(Shirt, 0.62f));
    c.Fill(top, Shaded(Shirt, top, 28));
    // The ring between the neck opening and the same opening grown by 4 is the collar, kept within
    // the shirt.
    c.Fill(Intersect(Grow(UpperTorsoShape(upper), 2), Subtract(Grow(neck, 4), neck)), Scaled(Shirt, 0.78f));  // collar
    Shape bottom = Grow(MiddleTorsoShape(middle), 2);
    c.Fill(Grow(bottom, 1), Scaled(Shirt, 0.62f));
    c.Fill(bottom, Shaded(Shirt, bottom, 26));
    c.Fill(Intersect(bottom, Below(middle.y + 8)), Scaled(Shirt, 0.82f));  // hem
}

// Prints for the sleeves, drawn in a 40 x 40 box with its lower-left corner at `o`.
using PrintShape = std::function<Shape(Vector2 o)>;
// Works on its own copy, so the caller's points stay unmoved.
std::vector<Vector2> Offset(std::vector<Vector2> points, Vector2 o) {
    for (Vector2& p : points) p += o;
    return points;
}
const std::vector<std::pair<std::string, PrintShape>>& SleevePrints() {
    // Built once, on the first call. Each name becomes a file name under Arm/, and an empty
    // function means a plain sleeve, which PaintSleeve checks before calling it.
    static const std::vector<std::pair<std::string, PrintShape>> prints = {
        {"1T-Shirt", nullptr},
        {"2T-ShirtEurope",
         [](Vector2 o) {
             return Union(Polygon(Offset({{6, 8}, {14, 4}, {22, 8}, {30, 6}, {36, 12}, {32, 20}, {36, 26}, {28, 32}, {22, 28}, {18, 36}, {12, 30},
                                          {14, 22}, {6, 18}},
                                         o)),
                          Ellipse(o + Vector2(4, 28), {3, 5}));
         }},
        {"3T-ShirtAmericas",
         [](Vector2 o) {
             Shape north = Polygon(Offset({{4, 38}, {18, 38}, {26, 32}, {20, 26}, {18, 20}, {12, 22}, {6, 30}}, o));
             Shape south = Polygon(Offset({{18, 18}, {28, 16}, {30, 8}, {24, 0}, {20, 2}, {20, 10}}, o));
             return Union(north, south);
         }},
        {"4T-ShirtAsia",
         [](Vector2 o) {
             return Polygon(Offset({{2, 22}, {10, 30}, {22, 34}, {36, 32}, {38, 24}, {32, 18}, {30, 10}, {24, 14}, {20, 6}, {14, 12}, {8, 14}}, o));
         }},
        {"5T-ShirtAustralia",
         [](Vector2 o) {
             return Union(Polygon(Offset({{4, 18}, {10, 28}, {18, 26}, {22, 32}, {28, 28}, {36, 20}, {34, 10}, {26, 6}, {18, 10}, {8, 10}}, o)),
                          Ellipse(o + Vector2(30, 2), {3, 2}));
         }},
        {"6T-ShirtLightning", [](Vector2 o) { return Polygon(Offset({{22, 40}, {8, 18}, {18, 18}, {12, 0}, {32, 24}, {22, 24}, {30, 40}}, o)); }},
        {"7T-ShirtPaw",
         [](Vector2 o) {
             Shape pad = Ellipse(o + Vector2(20, 12), {11, 9});
             for (Vector2 toe : {Vector2(6, 26), Vector2(15, 33), Vector2(25, 33), Vector2(34, 26)}) pad = Union(pad, Ellipse(o + toe, {4.5f, 5.5f}));
             return pad;
         }},
        {"8T-ShirtFlower",
         [](Vector2 o) {
             Shape petals = Circle(o + Vector2(20, 20), 5);
             for (int i = 0; i < 5; ++i) {
                 // Five petals stand 72 degrees apart, the first straight up: i = 0 gives 90
                 // degrees and a centre at (20, 31).
                 const float a = i * 2 * engine::Mathf::Pi / 5 + engine::Mathf::Pi / 2;
                 petals = Union(petals, Circle(o + Vector2(20 + 11 * std::cos(a), 20 + 11 * std::sin(a)), 7));
             }
             // Cut last, so the hole goes through the middle circle. Petals reach inward to 11 - 7
             // = 4, just the hole's radius, and so touch its rim.
             return Subtract(petals, Circle(o + Vector2(20, 20), 4));
         }},
        {"9T-ShirtTree",
         [](Vector2 o) {
             Shape trunk = RoundRect(o.x + 17, o.y + 2, o.x + 23, o.y + 18, 1.5f);
             Shape crown = Union(Circle(o + Vector2(20, 28), 10), Union(Circle(o + Vector2(12, 22), 8), Circle(o + Vector2(28, 22), 8)));
             return Union(trunk, crown);
         }},
        {"10T-ShirtTQL",
         [](Vector2 o) {
             Shape t = Union(Capsule(o + Vector2(1, 34), o + Vector2(11, 34), 2), Capsule(o + Vector2(6, 34), o + Vector2(6, 8), 2));
             Shape ring = Subtract(Ellipse(o + Vector2(20, 21), {7, 13}), Ellipse(o + Vector2(20, 21), {3.2f, 9}));
             Shape q = Union(ring, Capsule(o + Vector2(22, 12), o + Vector2(28, 5), 2));
             Shape l = Union(Capsule(o + Vector2(32, 34), o + Vector2(32, 8), 2), Capsule(o + Vector2(32, 8), o + Vector2(39, 8), 2));
             return Union(t, Union(q, l));
         }},
    };
    return prints;
}

void PaintSleeve(Canvas& c, const PrintShape& print) {
    for (BodyPart p : {BodyPart::UpperArmLeft, BodyPart::UpperArmRight}) {
        const Rect r = Local(p, L::ArmPlace);
        // Follows the arm but 3 pixels wider, and ends at y = 92; below that the layer stays clear
        // and the skin can show.
        Shape sleeve = Intersect(Grow(UpperArmShape(r), 3), Above(r.y + 92));
        c.Fill(Grow(sleeve, 1), Scaled(Dye, 0.6f));
        c.Fill(sleeve, Shaded(Dye, sleeve, 14));
        c.Fill(Intersect(sleeve, Below(r.y + 100)), Scaled(Dye, 0.8f));  // hem
        // The 40 pixel box covers x 10 to 50 and y 112 to 152 of the arm. Clipping to the sleeve
        // keeps a print from running past the cloth.
        if (print) c.Fill(Intersect(print(At(r, 10, 112)), sleeve), Print);
    }
}

// Tattoos: ink on the skin, a little see-through.
void PaintTribalBand(Canvas& c) {
    for (BodyPart p : {BodyPart::UpperArmLeft, BodyPart::UpperArmRight}) {
        const Rect r = Local(p, L::ArmPlace);
        std::vector<Vector2> zigzag;
        // Goes left to right along the lower edge, then back along the upper one, so that the
        // outline does not cross itself. At each x the edges are 12 apart, 58 to 70 or 70 to 82.
        // The band spans x 0 to 60, wider than the arm, and is clipped to it.
        for (int i = 0; i <= 6; ++i) zigzag.push_back(At(r, i * 10.0f, i % 2 ? 58.0f : 70.0f));
        for (int i = 6; i >= 0; --i) zigzag.push_back(At(r, i * 10.0f, i % 2 ? 70.0f : 82.0f));
        c.Fill(Intersect(Polygon(zigzag), UpperArmShape(r)), Ink, 0.85f);
    }
}
// Scales over the whole shape, as a sleeve tattoo.
void PaintScales(Canvas& c, const Shape& limb, const Rect& r, float fade) {
    // Repeats one ring segment in 12 pixel cells, with odd rows moved half a cell so the scales
    // interlock. The pixel at x offset 0, y offset 18 is in row 1 with shift 6, giving q = {0, 6};
    // its arc value is |6 - 6.6| - 1.3 = -0.7, so it is inked.
    Shape scales = [r](Vector2 p) {
        const float cell = 12;
        const float row = std::floor((p.y - r.y) / cell);
        const float shift = std::fmod(row, 2.0f) * cell / 2;
        // fmod keeps the sign of its first argument, so the added 1000 cells keep x positive left
        // of the part without moving the pattern.
        const Vector2 q{std::fmod(p.x - r.x + shift + 1000 * cell, cell) - cell / 2, std::fmod(p.y - r.y, cell)};
        const float arc = std::fabs(q.Magnitude() - cell * 0.55f) - 1.3f;
        return arc;
    };
    // `fade` is a plain cut: rows below r.y + fade get no ink.
    c.Fill(Intersect(Intersect(scales, limb), Above(r.y + fade)), Ink, 0.85f);
}
void PaintSleeveTattoos(Canvas& arms, Canvas& forearm, Canvas& hand) {
    for (BodyPart p : {BodyPart::UpperArmLeft, BodyPart::UpperArmRight}) {
        const Rect r = Local(p, L::ArmPlace);
        PaintScales(arms, UpperArmShape(r), r, 0);
    }
    // Forearm and hand layers hold a single part each, so its rectangle starts at 0, unlike the
    // arm layer with both arms.
    const Rect fr{0, 0, L::ForearmWidth, L::ForearmHeight};
    PaintScales(forearm, ForearmShape(fr), fr, 12);
    const Rect hr{0, 0, L::HandWidth, L::HandHeight};
    // Starting at row 40 keeps the ink on the wrist and upper palm and leaves the fingers, which
    // end at row 34, bare.
    PaintScales(hand, HandShape(hr), hr, 40);
}
void PaintForearmStar(Canvas& c) {
    const Rect r{0, 0, L::ForearmWidth, L::ForearmHeight};
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between radius 14 and 6, which makes five tips,
        // the first straight up at (30, 86).
        const float a = engine::Mathf::Pi / 2 + i * engine::Mathf::Pi / 5, radius = i % 2 ? 6.0f : 14.0f;
        star.push_back(At(r, 30 + radius * std::cos(a), 72 + radius * std::sin(a)));
    }
    Shape s = Polygon(star);
    // Taking the star shrunk by 1.5 out of the star grown by 1.5 leaves a line about 3 pixels
    // wide.
    c.Fill(Subtract(Grow(s, 1.5f), Grow(s, -1.5f)), Ink, 0.9f);
}
void PaintWristband(Canvas& c) {
    const Rect r{0, 0, L::ForearmWidth, L::ForearmHeight};
    // Covers rows 16 to 34 of the forearm, near its narrow lower end; the darker stripe takes rows
    // 23 to 27.
    Shape band = Intersect(Grow(ForearmShape(r), 3), Intersect(Above(r.y + 16), Below(r.y + 34)));
    c.Fill(Grow(band, 1), Scaled(Dye, 0.6f));
    c.Fill(band, Shaded(Dye, band, 8));
    c.Fill(Intersect(band, Intersect(Above(r.y + 23), Below(r.y + 27))), Scaled(Dye, 0.75f));
}

// Paints hair alone on a clear head layer, placed by the same HeadShape as the skin so both line
// up. Main passes 1 to 6; 6 and any other number fall to the full beard.
void PaintFace(Canvas& c, int face) {
    const Rect h{0, 0, L::HeadWidth, L::HeadHeight};
    const Shape head = HeadShape(h);
    const Shape moustache = Union(Capsule(At(h, 100, 47), At(h, 114, 47), 3.2f), Capsule(At(h, 100, 47), At(h, 97, 42), 2.5f));
    switch (face) {
        case 1:  // walrus: a big drooping moustache
            c.Fill(Union(Ellipse(At(h, 106, 45), {13, 7}), Capsule(At(h, 96, 44), At(h, 95, 32), 4)), Hair);
            break;
        case 2:  // villain: thin, curled at the tips
            c.Fill(Capsule(At(h, 98, 47), At(h, 115, 47), 1.8f), Hair);
            c.Fill(Subtract(Circle(At(h, 96, 51), 4), Circle(At(h, 96, 51), 2.2f)), Hair);
            break;
        case 3:  // goatee
            c.Fill(moustache, Hair);
            c.Fill(Intersect(Ellipse(At(h, 104, 22), {10, 13}), Grow(head, 2)), Hair);
            break;
        case 4:  // horseshoe: moustache running down past the mouth
            c.Fill(Union(moustache, Capsule(At(h, 98, 46), At(h, 96, 18), 3.2f)), Hair);
            break;
        case 5:  // side whiskers in front of the ear
            c.Fill(Intersect(RoundRect(h.x + 60, h.y + 26, h.x + 76, h.y + 72, 6), head), Hair);
            break;
        default:  // full beard over the jaw
            // Takes the jaw area between rows 2 and 56, then cuts out the mouth and the back of
            // the head. The mouth cut has radius 3, wider than the painted mouth's 1.6, so the
            // lips stay clear.
            c.Fill(Subtract(Intersect(Grow(head, 2), Intersect(Below(h.y + 56), Above(h.y + 2))),
                            Union(Capsule(At(h, 99, 38), At(h, 112, 40), 3), Ellipse(At(h, 30, 58), {34, 44}))),
                   Hair);
            c.Fill(moustache, Hair);
            break;
    }
}

// Both shoes in one layer, on the two feet.
void PaintShoes(const std::function<void(const Rect&, const Shape&)>& shoe) {
    // Calls the painter once per foot with the foot's rectangle and outline, so both shoes look
    // the same apart from their position.
    for (BodyPart p : {BodyPart::FootLeft, BodyPart::FootRight}) {
        const Rect r = Local(p, L::ShoePlace);
        shoe(r, ShoeShape(r));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? std::filesystem::path(argv[1]) : engine::Paths::Asset("resources/Textures/Player");
    bool ok = true;
    // Save stands before `&& ok` on purpose: the other way round, one failure would skip writing
    // the layers that follow.
    auto save = [&](const Canvas& canvas, const std::string& name) { ok = Save(canvas, dir, name) && ok; };

    Canvas skin(L::SkinWidth, L::Size);
    PaintSkin(skin);
    save(skin, "PlayerSkin");
    Canvas clothes(L::ClothesWidth, L::Size);
    PaintClothes(clothes);
    save(clothes, "PlayerClothes");
    Canvas shirt(L::UpperTorsoWidth, L::UpperTorsoHeight);
    PaintUpperTorso(shirt);
    save(shirt, "UpperTorso/1T-Shirt");
    for (const auto& [name, print] : SleevePrints()) {
        Canvas sleeve(L::ArmWidth, L::ArmHeight);
        PaintSleeve(sleeve, print);
        save(sleeve, "Arm/" + name);
    }

    Canvas tribal(L::ArmWidth, L::ArmHeight);
    PaintTribalBand(tribal);
    save(tribal, "Arm/11T-TattooArm");
    // The tattoo spans three layers, saved under the same file name in three folders.
    Canvas sleeveArm(L::ArmWidth, L::ArmHeight), sleeveForearm(L::ForearmWidth, L::ForearmHeight), sleeveHand(L::HandWidth, L::HandHeight);
    PaintSleeveTattoos(sleeveArm, sleeveForearm, sleeveHand);
    save(sleeveArm, "Arm/2TattooSleve1");
    save(sleeveForearm, "Forearm/2TattooSleve1");
    save(sleeveHand, "Hand/2TattooSleve1");
    Canvas star(L::ForearmWidth, L::ForearmHeight);
    PaintForearmStar(star);
    save(star, "Forearm/3TattooForearm");
    Canvas wristband(L::ForearmWidth, L::ForearmHeight);
    PaintWristband(wristband);
    save(wristband, "Forearm/1Wristband");

    const char* faces[] = {"1Walrus", "2Villain", "3Goatee", "4Horseshoe", "5SideWhiskers", "6FullBeard"};
    for (int face = 1; face <= 6; ++face) {
        Canvas head(L::HeadWidth, L::HeadHeight);
        PaintFace(head, face);
        // Faces count from 1, the array from 0; the names must keep the order of the cases in
        // PaintFace.
        save(head, std::string("Head/") + faces[face - 1]);
    }

    const Color leather{0.47f, 0.31f, 0.19f}, rubber{0.16f, 0.13f, 0.11f};
    Canvas ridgeway(L::ShoeWidth, L::ShoeHeight);
    PaintShoes([&](const Rect& r, const Shape& shape) {
        ridgeway.Fill(Grow(shape, 1), Scaled(leather, 0.5f));
        ridgeway.Fill(shape, Shaded(leather, shape, 8));
        // Painted after the body and over the grown shape, so the rubber replaces the leather and
        // its outline below row 8.
        ridgeway.Fill(Intersect(Grow(shape, 1), Below(r.y + 8)), rubber);
        for (float x : {24.0f, 30.0f, 36.0f}) ridgeway.Fill(Capsule(At(r, x, 22), At(r, x + 4, 28), 1.2f), Scaled(leather, 0.6f));  // laces
    });
    save(ridgeway, "Shoes/1Ridgeway2");
    Canvas ridgewayAccent(L::ShoeWidth, L::ShoeHeight);
    PaintShoes([&](const Rect& r, const Shape& shape) {
        // This layer holds just the panel and the collar; the rest stays clear, so it works as an
        // overlay. The near-white Dye leaves room for a tint.
        ridgewayAccent.Fill(Intersect(shape, Intersect(Above(r.y + 10), Below(r.y + 15))), Dye);                 // panel
        ridgewayAccent.Fill(Intersect(Grow(shape, 1), Above(r.y + 29)), Scaled(Dye, 0.85f));                    // collar
    });
    save(ridgewayAccent, "Shoes/0Ridgeway1");
    const Color canvasWhite{0.97f, 0.97f, 0.97f}, soleGrey{0.80f, 0.80f, 0.82f};
    Canvas tolo(L::ShoeWidth, L::ShoeHeight);
    PaintShoes([&](const Rect& r, const Shape& shape) {
        tolo.Fill(Grow(shape, 1), Scaled(canvasWhite, 0.55f));
        tolo.Fill(shape, Shaded(canvasWhite, shape, 8));
        // Clipped to the shape itself, so the dark outline stays visible around the sole; the next
        // fill then darkens the lowest 3 rows, outline included.
        tolo.Fill(Intersect(shape, Below(r.y + 9)), soleGrey);
        tolo.Fill(Intersect(Grow(shape, 1), Below(r.y + 3)), Scaled(soleGrey, 0.6f));
    });
    save(tolo, "Shoes/2Tolo1");
    Canvas toloStripe(L::ShoeWidth, L::ShoeHeight);
    PaintShoes([&](const Rect& r, const Shape& shape) {
        // The stripe narrows from radius 3.5 at the heel to 2 toward the toe.
        Shape stripe = Intersect(Capsule(At(r, 10, 14), At(r, 50, 24), 3.5f, 2), shape);
        toloStripe.Fill(stripe, Scaled(Dye, 0.72f));
        toloStripe.Fill(Intersect(shape, Intersect(Below(r.y + 26), Circle(At(r, 56, 14), 10))), Scaled(Dye, 0.85f));  // toe cap
        toloStripe.Fill(Intersect(Grow(shape, 1), Above(r.y + 30)), Scaled(Dye, 0.72f));                             // collar
    });
    save(toloStripe, "Shoes/3Tolo2");
    // One failed layer is enough for exit code 1, even though the others were written.
    return ok ? 0 : 1;
}
