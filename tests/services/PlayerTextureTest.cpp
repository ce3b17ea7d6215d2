/*
 * Checks how the player's texture is composed from layer images, tinted, stored and repainted.
 * Most of the painting tests swap the asset folder for small single-colour layers, so that one
 * pixel tells which layer is on top and which tint it got. The look's setters write to PlayerPrefs
 * and repaint the same texture, while Texture2 hands out separate textures in shifted colours. The
 * static helpers for blending, tinting, colours and paths are tested directly, without an
 * instance. A final test paints with the real images. Fixture layers and stored values have to be
 * in place before the first Instance() call, because that call already paints.
 */
#include "services/PlayerTexture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

using engine::Color;
using engine::Texture;
using game::PlayerTexture;

// One step of an 8-bit channel plus one percent slack, so a value that rounds to the neighbouring
// step still passes.
constexpr float Tolerance = 1.01f / 255;

void ExpectColor(Color actual, Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, Tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, Tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, Tolerance) << where;
    EXPECT_NEAR(actual.a, expected.a, Tolerance) << where;
}

std::unique_ptr<Texture> Solid(int width, int height, Color c) {
    auto t = std::make_unique<Texture>(width, height);
    t->Fill(c);
    return t;
}

// Every layer as a small block of its own colour: layers drawn on top of others at the
// same place are smaller (4 x 4), so probes at (x, y) and (x + 6, y + 6) see both.
class FixtureLayers {
public:
    static constexpr const char* Skin = "PlayerSkin";

    // The process id in the folder name keeps test processes that run side by side out of each
    // other's files. The old assets folder is saved first, for the destructor to restore.
    FixtureLayers() : _saved(engine::Paths::Assets()), _dir(std::filesystem::temp_directory_path() / ("athlete-layers-" + std::to_string(::getpid()))) {
        const std::vector<std::pair<std::string, int>> layers = {
            {"PlayerSkin", 512}, {"PlayerClothes", 16}, {"UpperTorso/1T-Shirt", 8}, {"Arm/1T-Shirt", 4}, {"Arm/2T-ShirtEurope", 4},
            {"Arm/10T-ShirtTQL", 4}, {"Arm/11T-TattooArm", 8}, {"Arm/2TattooSleve1", 8}, {"Forearm/1Wristband", 4},
            {"Forearm/2TattooSleve1", 8}, {"Forearm/3TattooForearm", 8}, {"Hand/2TattooSleve1", 8}, {"Head/1Walrus", 8},
            {"Head/3Goatee", 8}, {"Head/6FullBeard", 8}, {"Shoes/1Ridgeway2", 8}, {"Shoes/0Ridgeway1", 4}, {"Shoes/2Tolo1", 8},
            {"Shoes/3Tolo2", 4}};
        // Red rises by 7 and green falls by 6 per layer, both well above the tolerance, so
        // neighbouring layers can't be confused. The last layer, n = 18, gets (226, 142, 160) out
        // of 255.
        int n = 0;
        for (const auto& [name, size] : layers) {
            // Distinct colours, every channel bright enough to show a tint.
            const Color c = name == Skin ? Color(0.9f, 0.8f, 1, 1) : Color((100 + 7 * n) / 255.0f, (250 - 6 * n) / 255.0f, (140 + 5 * (n % 7)) / 255.0f, 1);
            ++n;
            _colors[name] = c;
            const auto file = _dir / "resources/Textures/Player" / (name + ".png");
            std::filesystem::create_directories(file.parent_path());
            std::string error;
            // EXPECT and not ASSERT, because ASSERT returns from the function and can't be used in
            // a constructor.
            EXPECT_TRUE(Solid(size, name == Skin ? 512 : size, c)->SavePng(file, error)) << error;
        }
        engine::Paths::SetAssetsDir(_dir);
        // Drops resources loaded from the former folder. Without this a layer cached earlier could
        // be painted instead of the fixture's image.
        engine::Resources::Clear();
    }
    // Restores the folder before the cache is cleared, so that later loads read the former assets
    // and no fixture image stays cached after its file is deleted.
    ~FixtureLayers() {
        engine::Paths::SetAssetsDir(_saved);
        engine::Resources::Clear();
        std::filesystem::remove_all(_dir);
    }
    // Takes the name as listed in the constructor, such as "Arm/1T-Shirt". An unknown name throws
    // from at(), which fails the test instead of comparing with a default colour.
    Color Of(const std::string& name) const { return _colors.at(name); }
    // Deletes the file but keeps the colour, so Of() still answers for a removed layer. Call it
    // before the texture is first painted.
    void Remove(const std::string& name) { std::filesystem::remove(_dir / "resources/Textures/Player" / (name + ".png")); }

private:
    std::filesystem::path _saved, _dir;
    std::map<std::string, Color> _colors;
};

// The expected result of a tint: colour channels are multiplied and the layer's alpha stays as it
// was.
Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; }

struct Look {
    int face, arms, torso, shoes;
};
enum class Tint { None, Skin, Theme };
struct Probe {
    int x, y;
    const char* layer;  // its colour is expected there
    Tint tint;
};

// Sets all four parts, so nothing of the previous case's look can remain on the texture.
// Intermediate repaints don't matter, as probes are read after the last setter.
void Paint(PlayerTexture& look, Look l) {
    look.SetFaceIndex(l.face);
    look.SetArmsIndex(l.arms);
    look.SetTorsoIndex(l.torso);
    look.SetShoesIndex(l.shoes);
}

TEST(PlayerTexture, EachLookPaintsItsLayersAtTheirPlaces) {
    engine::test::World world;
    FixtureLayers layers;
    PlayerTexture& look = *PlayerTexture::Instance();
    // These values give clearly different tints, about (0.52, 0.49, 0.39) for skin and (0.3, 0.75,
    // 0.19) for theme, so a layer painted with the wrong one fails its probe.
    look.SetSkinValue(0.4f);
    look.SetThemeValue(0.3f);
    const Color skin = PlayerTexture::GetPlayerSkinColorForValue(0.4f), theme = PlayerTexture::GetPlayerThemeColorForValue(0.3f);
    const char* Skin = FixtureLayers::Skin;
    struct Case {
        const char* name;
        Look look;
        std::vector<Probe> probes;
    };
    // A pair of probes six pixels apart shows the stacking. In the first case (385, 460) hits the
    // 4 x 4 shoe overlay, while (391, 466) lies beyond it, on the 8 x 8 shoe base. Probes may also
    // mark an edge: the second hand block covers 73 to 80 across and 433 to 440 up, so (81, 441)
    // is skin again. Indices past the known ones, shoes 4 and arms 6, paint like index 0.
    const std::vector<Case> cases = {
        {"shirt and sneakers", {0, 0, 0, 2},
         {{300, 300, Skin, Tint::Skin}, {500, 2, "PlayerClothes", Tint::None}, {0, 0, Skin, Tint::Skin}, {0, 119, "UpperTorso/1T-Shirt", Tint::None},
          {133, 0, "Arm/1T-Shirt", Tint::Theme}, {139, 6, Skin, Tint::Skin}, {137, 191, Skin, Tint::Skin}, {10, 432, Skin, Tint::Skin},
          {385, 460, "Shoes/3Tolo2", Tint::Theme}, {391, 466, "Shoes/2Tolo1", Tint::None}}},
        {"bare torso", {0, 0, 1, 2}, {{0, 119, Skin, Tint::Skin}, {133, 0, Skin, Tint::Skin}}},
        {"shirt without sleeves", {0, 0, 11, 2}, {{0, 119, "UpperTorso/1T-Shirt", Tint::None}, {133, 0, Skin, Tint::Skin}}},
        {"print", {0, 0, 10, 2}, {{133, 0, "Arm/10T-ShirtTQL", Tint::Theme}}},
        {"face 3", {3, 0, 0, 2}, {{0, 0, "Head/3Goatee", Tint::None}}},
        {"face 7", {7, 0, 0, 2}, {{0, 0, Skin, Tint::Skin}}},
        {"shoes 0", {0, 0, 0, 0}, {{385, 460, "Shoes/0Ridgeway1", Tint::Theme}, {391, 466, "Shoes/1Ridgeway2", Tint::None}}},
        {"shoes 4 as 0", {0, 0, 0, 4}, {{385, 460, "Shoes/0Ridgeway1", Tint::Theme}, {391, 466, "Shoes/1Ridgeway2", Tint::None}}},
        {"shoes 1", {0, 0, 0, 1}, {{385, 460, "Shoes/1Ridgeway2", Tint::None}}},
        {"shoes 3", {0, 0, 0, 3}, {{385, 460, "Shoes/3Tolo2", Tint::Theme}, {391, 466, "Shoes/2Tolo1", Tint::Theme}}},
        {"wristband", {0, 1, 0, 2}, {{137, 191, "Forearm/1Wristband", Tint::Theme}, {137, 339, "Forearm/1Wristband", Tint::Theme}, {143, 197, Skin, Tint::Skin}}},
        {"forearm tattoo", {0, 2, 0, 2}, {{137, 191, "Forearm/3TattooForearm", Tint::Skin}, {143, 345, "Forearm/3TattooForearm", Tint::Skin}}},
        {"arm tattoo", {0, 3, 0, 2}, {{139, 6, "Arm/11T-TattooArm", Tint::Skin}, {133, 0, "Arm/1T-Shirt", Tint::Theme}, {137, 191, Skin, Tint::Skin}}},
        {"sleeve tattoo", {0, 4, 0, 2},
         {{139, 6, "Arm/2TattooSleve1", Tint::Skin}, {137, 191, "Forearm/2TattooSleve1", Tint::Skin}, {10, 432, "Hand/2TattooSleve1", Tint::Skin},
          {73, 433, "Hand/2TattooSleve1", Tint::Skin}, {80, 440, "Hand/2TattooSleve1", Tint::Skin}, {81, 441, Skin, Tint::Skin}}},
        {"sleeve tattoo and wristband", {0, 5, 0, 2},
         {{137, 191, "Forearm/1Wristband", Tint::Theme}, {143, 197, "Forearm/2TattooSleve1", Tint::Skin}, {137, 339, "Forearm/1Wristband", Tint::Theme},
          {143, 345, "Forearm/2TattooSleve1", Tint::Skin}, {10, 432, "Hand/2TattooSleve1", Tint::Skin}}},
        {"arms 6 as 0", {0, 6, 0, 2}, {{139, 6, Skin, Tint::Skin}, {137, 191, Skin, Tint::Skin}, {10, 432, Skin, Tint::Skin}}},
    };
    for (const Case& c : cases) {
        Paint(look, c.look);
        for (const Probe& p : c.probes) {
            // White multiplies by one, so an untinted layer is expected in its own colour.
            const Color tint = p.tint == Tint::Skin ? skin : (p.tint == Tint::Theme ? theme : Color::White());
            ExpectColor(look.Texture()->GetPixel(p.x, p.y), Tinted(layers.Of(p.layer), tint),
                        std::string(c.name) + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + " should be " + p.layer);
        }
    }
}

TEST(PlayerTexture, DefaultLookIsPaintedFromTheStoredValues) {
    engine::test::World world;
    FixtureLayers layers;
    // Stored before the first Instance() call, which reads it. The other keys are absent, so the
    // checks below show their defaults.
    engine::PlayerPrefs::SetInt("PlayerFaceIndex", 1);
    PlayerTexture& look = *PlayerTexture::Instance();
    EXPECT_EQ(look.SkinValue(), 1);
    EXPECT_EQ(look.ThemeValue(), 0.6f);
    EXPECT_EQ(look.FaceIndex(), 1);
    EXPECT_EQ(look.ArmsIndex(), 0);
    EXPECT_EQ(look.TorsoIndex(), 0);
    EXPECT_EQ(look.ShoesIndex(), 2);
    const Texture& t = *look.Texture();
    EXPECT_EQ(t.Width(), 512);
    EXPECT_EQ(t.Height(), 512);
    EXPECT_TRUE(t.HasMipmaps());
    // Skin value 1 is a white tint: the skin base as it is.
    ExpectColor(t.GetPixel(300, 300), layers.Of(FixtureLayers::Skin), "skin");
    ExpectColor(t.GetPixel(0, 0), layers.Of("Head/1Walrus"), "head");
    // The default theme value 0.6 gives this blue: hue 0.6 with saturation and brightness 0.75.
    ExpectColor(t.GetPixel(133, 0), Tinted(layers.Of("Arm/1T-Shirt"), {0.1875f, 0.4125f, 0.75f}), "sleeve");
}

TEST(PlayerTexture, SettersStoreTheLookAndRepaintInPlace) {
    engine::test::World world;
    FixtureLayers layers;
    PlayerTexture* look = PlayerTexture::Instance();
    Texture* texture = look->Texture();
    // The pointer alone can't show a repaint, since the texture object stays the same. The
    // revision has to rise as well.
    const unsigned revision = texture->Revision();
    look->SetTorsoIndex(1);
    EXPECT_EQ(look->Texture(), texture);
    EXPECT_GT(texture->Revision(), revision);
    ExpectColor(texture->GetPixel(0, 119), layers.Of(FixtureLayers::Skin), "no shirt");
    look->SetSkinValue(0.25f);
    look->SetShoesIndex(3);
    // The fallback of -1 differs from each value stored here, so a key that was not written can't
    // pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerTorsoIndex", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("PlayerSkinValue", -1), 0.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerShoesIndex", -1), 3);

    // The next instance (the next start) paints the stored look.
    engine::GameObject::Destroy(&look->gameObject());
    // The step lets the destruction take effect, so that Instance() has to build a new object from
    // the stored values.
    world.Step();
    PlayerTexture* next = PlayerTexture::Instance();
    EXPECT_EQ(next->TorsoIndex(), 1);
    EXPECT_EQ(next->SkinValue(), 0.25f);
    EXPECT_EQ(next->ShoesIndex(), 3);
    EXPECT_EQ(PlayerTexture::Instance(), next);
}

TEST(PlayerTexture, Texture2ShiftsBothColoursByAHalfAndBelongsToItsCaller) {
    engine::test::World world;
    FixtureLayers layers;
    PlayerTexture& look = *PlayerTexture::Instance();
    // With the theme at 0.6, both shifted values pass 1 and have to wrap round: 0.7 becomes 0.2
    // and 0.6 becomes 0.1.
    look.SetSkinValue(0.7f);
    look.SetThemeValue(0.6f);
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const auto first = look.Texture2();
    const auto second = look.Texture2();
    // The sink refers to the local vector, so it is replaced before the ASSERT below, which could
    // leave the test early.
    engine::Log::SetSink(previous);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Creating Texture2"), 2);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), look.Texture());
    EXPECT_TRUE(first->HasMipmaps());
    // Skin 0.7 + 0.5 - 1 = 0.2: HSV(0.125, 0.25, 0.36); theme 0.1: HSV(0.1, 0.75, 0.75).
    ExpectColor(first->GetPixel(300, 300), Tinted(layers.Of(FixtureLayers::Skin), {0.36f, 0.3375f, 0.27f}), "skin");
    ExpectColor(first->GetPixel(133, 0), Tinted(layers.Of("Arm/1T-Shirt"), {0.75f, 0.525f, 0.1875f}), "sleeve");
    // The main texture keeps the player's own colours.
    ExpectColor(look.Texture()->GetPixel(300, 300), Tinted(layers.Of(FixtureLayers::Skin), PlayerTexture::GetPlayerSkinColorForValue(0.7f)), "own");
    // Skin 0.5 shifts to exactly 1: a white tint.
    look.SetSkinValue(0.5f);
    ExpectColor(look.Texture2()->GetPixel(300, 300), layers.Of(FixtureLayers::Skin), "white");
}

TEST(PlayerTexture, AMissingLayerIsLeftOutAndPaintingGoesOn) {
    engine::test::World world;
    FixtureLayers layers;
    // Both files go before Instance() paints for the first time. Without its overlay the shoe base
    // shows at (385, 460), a place the overlay would otherwise cover.
    layers.Remove("Shoes/3Tolo2");
    layers.Remove("PlayerSkin");
    // Discards what the painting logs about the missing files. The former sink returns right after
    // the first paint.
    engine::Log::Sink previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    PlayerTexture& look = *PlayerTexture::Instance();
    engine::Log::SetSink(previous);
    ExpectColor(look.Texture()->GetPixel(385, 460), layers.Of("Shoes/2Tolo1"), "shoe base");
    // Without the skin base, a pixel no other layer touches stays fully transparent.
    ExpectColor(look.Texture()->GetPixel(300, 300), Color(0, 0, 0, 0), "no skin");
    ExpectColor(look.Texture()->GetPixel(0, 119), layers.Of("UpperTorso/1T-Shirt"), "shirt");
}

// The rule is base * (1 - a) + overlay * a, with a the overlay's alpha, for the alpha channel too.
// At a = 0.5 red becomes 0.2 * 0.5 + 1 * 0.5 = 0.6, and alpha becomes 1 * 0.5 + 0.5 * 0.5 = 0.75.
// An overlay of alpha 0 changes nothing, and one of alpha 1 replaces the pixel.
TEST(PlayerTexture, AlphaBlendFollowsTheOverlaysAlpha) {
    const Color base{0.2f, 0.4f, 0.6f, 1};
    const Color over{1, 0.8f, 0, 1};
    struct Case {
        Color base, overlay, expected;
    };
    for (Case c : {Case{base, {1, 0.8f, 0, 0}, base}, Case{base, over, over},
                   Case{{0, 0, 0, 0}, {1, 0.8f, 0.4f, 0.5f}, {0.5f, 0.4f, 0.2f, 0.25f}},
                   Case{base, {1, 0.8f, 0, 0.5f}, {0.6f, 0.6f, 0.3f, 0.75f}}}) {  // alpha blends too
        auto target = Solid(2, 2, c.base);
        PlayerTexture::AlphaBlend(*target, *Solid(1, 1, c.overlay), 1, 1);
        ExpectColor(target->GetPixel(1, 1), c.expected, "blended");
        ExpectColor(target->GetPixel(0, 0), c.base, "outside the overlay");
    }
}

TEST(PlayerTexture, AlphaBlendClipsAtTheTexturesEdges) {
    const Color over{1, 0, 0, 1};
    // A new texture starts transparent, which the count below relies on: a pixel with alpha above
    // zero was painted.
    Texture target(8, 8);
    PlayerTexture::AlphaBlend(target, *Solid(4, 4, over), 6, 5);   // past the right and top edges
    PlayerTexture::AlphaBlend(target, *Solid(3, 3, over), -2, -1);  // past the left and bottom
    int painted = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) painted += target.GetPixel(x, y).a > 0;
    // The first overlay keeps columns 6 to 7 and rows 5 to 7, six pixels. The second starts at
    // (-2, -1) and keeps column 0 and rows 0 to 1, two pixels.
    EXPECT_EQ(painted, 2 * 3 + 1 * 2);
    EXPECT_EQ(target.GetPixel(7, 7), over);
    EXPECT_EQ(target.GetPixel(6, 5), over);
    EXPECT_EQ(target.GetPixel(0, 1), over);
    EXPECT_EQ(target.GetPixel(1, 2), Color(0, 0, 0, 0));
}

TEST(PlayerTexture, TintTextureMultipliesColourAndKeepsAlpha) {
    // A missing source gives a null result instead of a failure, so callers have to check for it.
    EXPECT_EQ(PlayerTexture::TintTexture(nullptr, Color::White()), nullptr);
    auto source = Solid(3, 2, {1, 0.5f, 0.2f, 0.4f});
    source->SetPixel(0, 0, {1, 1, 1, 1});
    // The tint's own alpha is 0 to show that it is ignored: the result keeps the source's 0.4. The
    // colour becomes (1 * 0.5, 0.5 * 1, 0.2 * 0).
    const auto tinted = PlayerTexture::TintTexture(source.get(), {0.5f, 1, 0, 0});
    ASSERT_TRUE(tinted);
    EXPECT_EQ(tinted->Width(), 3);
    EXPECT_EQ(tinted->Height(), 2);
    EXPECT_FALSE(tinted->HasMipmaps());
    ExpectColor(tinted->GetPixel(0, 0), {0.5f, 1, 0, 1}, "white pixel");
    ExpectColor(tinted->GetPixel(2, 1), {0.5f, 0.5f, 0, 0.4f}, "alpha kept");
    ExpectColor(source->GetPixel(2, 1), {1, 0.5f, 0.2f, 0.4f}, "source unchanged");
}

TEST(PlayerTexture, ColourFunctions) {
    struct Case {
        Color (*function)(float);
        float value;
        Color expected;
    };
    const auto skin = &PlayerTexture::GetPlayerSkinColorForValue;
    const auto knob = &PlayerTexture::GetInterfaceColorForPlayerSkinValue;
    const auto theme = &PlayerTexture::GetPlayerThemeColorForValue;
    // Skin brightness is 0.8 * value + 0.2, and green and blue are 0.9375 and 0.75 of it: 0.5
    // gives 0.6, 0.5625 and 0.45. Exactly 1 is a special case, white, so 0.99999 is tested to show
    // the jump just below it. The knob colour differs from skin at 1, where it is a pale red. The
    // theme value is a hue, except at its ends: 0 gives a dark grey and 1 the same pale red.
    for (Case c : {Case{skin, 1, {1, 1, 1}}, Case{skin, 0, {0.2f, 0.1875f, 0.15f}}, Case{skin, 0.5f, {0.6f, 0.5625f, 0.45f}},
                   Case{skin, 0.99999f, {0.99999f * 0.8f + 0.2f, (0.99999f * 0.8f + 0.2f) * 0.9375f, (0.99999f * 0.8f + 0.2f) * 0.75f}},
                   Case{skin, 1.5f, {1.4f, 1.3125f, 1.05f}},  // out of range: not clamped
                   Case{knob, 1, {1, 0.9215f, 0.9215f}}, Case{knob, 0.5f, {0.6f, 0.5625f, 0.45f}}, Case{knob, 0, {0.2f, 0.1875f, 0.15f}},
                   Case{theme, 1, {1, 0.9215f, 0.9215f}}, Case{theme, 0, {0.05f, 0.05f, 0.05f}}, Case{theme, 0.6f, {0.1875f, 0.4125f, 0.75f}},
                   Case{theme, 0.25f, {0.46875f, 0.75f, 0.1875f}}, Case{theme, 0.9f, {0.75f, 0.1875f, 0.525f}}})
    {
        const Color got = c.function(c.value);
        // Much tighter than Tolerance, because these colours are not rounded by being stored in a
        // texture.
        EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.value;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5) << c.value;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.value;
        EXPECT_EQ(got.a, 1);
    }
}

TEST(PlayerTexture, LayerPaths) {
    EXPECT_EQ(PlayerTexture::GetPlayerHeadImagePathForFaceIndex(1), "Textures/Player/Head/1Walrus");
    EXPECT_EQ(PlayerTexture::GetPlayerHeadImagePathForFaceIndex(6), "Textures/Player/Head/6FullBeard");
    // An index without a layer gives the bare folder path, with no file name. The same indices
    // paint nothing of their own in the look tests.
    EXPECT_EQ(PlayerTexture::GetPlayerHeadImagePathForFaceIndex(0), "Textures/Player/Head/");
    EXPECT_EQ(PlayerTexture::GetPlayerHeadImagePathForFaceIndex(7), "Textures/Player/Head/");
    EXPECT_EQ(PlayerTexture::GetPlayerTorsoForArmImagePath(0), "Textures/Player/Arm/1T-Shirt");
    EXPECT_EQ(PlayerTexture::GetPlayerTorsoForArmImagePath(2), "Textures/Player/Arm/2T-ShirtEurope");
    EXPECT_EQ(PlayerTexture::GetPlayerTorsoForArmImagePath(10), "Textures/Player/Arm/10T-ShirtTQL");
    for (int index : {1, 11, -1}) EXPECT_EQ(PlayerTexture::GetPlayerTorsoForArmImagePath(index), "Textures/Player/Arm/") << index;
}

// Uses the real assets, so there is no FixtureLayers here. An image that can't be loaded is
// expected to show up as a logged error.
TEST(PlayerTexture, ShippedLayersPaintEveryLook) {
    engine::test::World world;
    std::vector<std::string> errors;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    PlayerTexture& look = *PlayerTexture::Instance();
    // Varies one part at a time: 7 + 12 + 6 + 4 = 29 settings instead of all 2016 combinations.
    // Each loop leaves its last index set for the next.
    for (int face = 0; face <= 6; ++face) look.SetFaceIndex(face);
    for (int torso = 0; torso <= 11; ++torso) look.SetTorsoIndex(torso);
    for (int arms = 0; arms <= 5; ++arms) look.SetArmsIndex(arms);
    for (int shoes = 0; shoes <= 3; ++shoes) look.SetShoesIndex(shoes);
    engine::Log::SetSink(previous);
    // The message is built just when the check fails, so front() isn't called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The head, a hand and a shoe are opaque where the layout puts them.
    EXPECT_EQ(look.Texture()->GetPixel(60, 60).a, 1);
    EXPECT_EQ(look.Texture()->GetPixel(38, 464).a, 1);
    EXPECT_EQ(look.Texture()->GetPixel(420, 470).a, 1);
}

}  // namespace
