/*
 * Paints an athlete's texture by stacking images picked by index and tinted with two colours. The
 * setters save their value and then run the whole painter again, which reads the fields when it is
 * called without arguments. Creation has a fixed order: the texture must exist before the settings
 * are loaded, because loading ends with a paint. The second athlete's texture comes from the same
 * painter, given another target and other colours.
 */
#include "services/PlayerTexture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/PlayerTextureLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace game {

using engine::Color;

namespace {
// These keys tie the saved look to the fields. Under a changed key the old choice is no longer
// found, and LoadTextureSettings falls back to its default.
constexpr const char* SkinValueKey = "PlayerSkinValue";
constexpr const char* ThemeValueKey = "PlayerThemeValue";
constexpr const char* FaceIndexKey = "PlayerFaceIndex";
constexpr const char* ArmsIndexKey = "PlayerArmsIndex";
constexpr const char* TorsoIndexKey = "PlayerTorsoIndex";
constexpr const char* ShoesIndexKey = "PlayerShoesIndex";

constexpr const char* HeadFolder = "Textures/Player/Head/";
constexpr const char* ArmFolder = "Textures/Player/Arm/";
constexpr const char* SkinBase = "Textures/Player/PlayerSkin";
constexpr const char* ClothesBase = "Textures/Player/PlayerClothes";
constexpr const char* UpperTorso = "Textures/Player/UpperTorso/1T-Shirt";
constexpr const char* Wristband = "Textures/Player/Forearm/1Wristband";
constexpr const char* TattooForearm = "Textures/Player/Forearm/3TattooForearm";
constexpr const char* TattooArm = "Textures/Player/Arm/11T-TattooArm";
constexpr const char* SleeveTattooArm = "Textures/Player/Arm/2TattooSleve1";
constexpr const char* SleeveTattooForearm = "Textures/Player/Forearm/2TattooSleve1";
constexpr const char* SleeveTattooHand = "Textures/Player/Hand/2TattooSleve1";
constexpr const char* ShoeRidgeway = "Textures/Player/Shoes/1Ridgeway2";
constexpr const char* ShoeRidgewayOverlay = "Textures/Player/Shoes/0Ridgeway1";
constexpr const char* ShoeTolo = "Textures/Player/Shoes/2Tolo1";
constexpr const char* ShoeToloOverlay = "Textures/Player/Shoes/3Tolo2";

// Selects which of the painter's two colours multiplies the image; with None the loaded image is
// blended directly, without a copy.
enum class Tint { None, Skin, Theme };

// A layer image by path and the colour it is tinted with; an empty path is no layer.
struct Layer {
    std::string path;
    Tint tint = Tint::None;
};

// Layers of the arms choice. The forearm has two slots, blended in order, so that a wristband can
// lie over a tattoo.
struct ArmsLayers {
    Layer arm, forearm, secondForearm, hand;
};
// Index 5 is index 4 plus the wristband. Index 0 and anything outside 1 to 5 give empty layers,
// which leave the skin base bare.
ArmsLayers ArmsLayersFor(int armsIndex) {
    const ArmsLayers sleeveTattoo{{SleeveTattooArm, Tint::Skin}, {SleeveTattooForearm, Tint::Skin}, {}, {SleeveTattooHand, Tint::Skin}};
    switch (armsIndex) {
        case 1: return {{}, {Wristband, Tint::Theme}, {}, {}};
        case 2: return {{}, {TattooForearm, Tint::Skin}, {}, {}};
        case 3: return {{TattooArm, Tint::Skin}, {}, {}, {}};
        case 4: return sleeveTattoo;
        case 5: {
            ArmsLayers layers = sleeveTattoo;
            layers.secondForearm = {Wristband, Tint::Theme};
            return layers;
        }
        default: return {};
    }
}

struct ShoesLayers {
    Layer base, overlay;
};
// Both layers go to the same place, the overlay on top. Index 0 and unknown indexes share the
// default pair, so there are shoes for any index.
ShoesLayers ShoesLayersFor(int shoesIndex) {
    switch (shoesIndex) {
        case 1: return {{ShoeRidgeway, Tint::None}, {}};
        case 2: return {{ShoeTolo, Tint::None}, {ShoeToloOverlay, Tint::Theme}};
        case 3: return {{ShoeTolo, Tint::Theme}, {ShoeToloOverlay, Tint::Theme}};
        default: return {{ShoeRidgeway, Tint::None}, {ShoeRidgewayOverlay, Tint::Theme}};
    }
}

// Hue, saturation and value from 0 to 1 (hue a fraction of a turn); the result is not clamped.
Color HsvToRgb(float h, float s, float v) {
    // Only the fraction of the hue counts, so 1.25 acts as 0.25. For h 0.125, s 0.25, v 1: h6 is
    // 0.75, the sector is 0 and f is 0.75, which gives p 0.75 and t 0.9375, and so the colour (1,
    // 0.9375, 0.75).
    const float h6 = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round to a fraction of exactly 1 and make h6 equal 6; the remainder
    // brings that back to sector 0.
    const int sector = static_cast<int>(std::floor(h6)) % 6;
    const float f = h6 - std::floor(h6);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

// The value shifted by a half, wrapped back below 1.
float Shifted(float value) {
    float shifted = value + 0.5f;
    // 0.6 becomes about 0.1 and 1 becomes 0.5. A sum of exactly 1 stays 1, so 0.5 turns into the
    // value for which the colour functions have a case of their own.
    if (shifted > 1) shifted -= 1;
    return shifted;
}

// Copies `source` into `target` with its lower-left pixel at (x, y), replacing the pixels;
// what lies outside the target is left out.
void CopyInto(engine::Texture& target, const engine::Texture& source, int x, int y) {
    // The source columns that land inside the target: with x = -10 copying starts at source column
    // 10, and with x = 272 in a target 512 wide it ends before column 240.
    const int left = std::max(0, -x), right = std::min(source.Width(), target.Width() - x);
    // Without overlap the width would be zero or negative, and a negative one would turn into a
    // huge byte count when cast to size_t for memcpy.
    if (right <= left) return;
    const auto from = source.RawPixels();
    auto to = target.RawPixels();
    for (int row = std::max(0, -y); row < source.Height() && y + row < target.Height(); ++row)
        std::memcpy(&to[(static_cast<size_t>(y + row) * target.Width() + x + left) * 4],
                    &from[(static_cast<size_t>(row) * source.Width() + left) * 4], static_cast<size_t>(right - left) * 4);
}
}  // namespace

engine::Ref<PlayerTexture> PlayerTexture::_instance;

// Registration as the instance happens in Awake, not here. The texture is assigned before
// LoadTextureSettings because CreateTexture returns without painting when it has no target.
PlayerTexture* PlayerTexture::Instance() {
    if (_instance) return _instance;
    auto* created = engine::GameObject::Create("PlayerTexture")->AddComponent<PlayerTexture>();
    created->_texture = NewTexture();
    created->LoadTextureSettings();
    engine::GameObject::DontDestroyOnLoad(&created->gameObject());
    return created;
}

void PlayerTexture::Awake() {
    // A second component destroys its whole object and leaves the registered one in place. The
    // comparison with this keeps the registered instance from destroying itself.
    if (_instance && _instance.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

std::unique_ptr<engine::Texture> PlayerTexture::NewTexture() {
    auto texture = std::make_unique<engine::Texture>(TextureSize, TextureSize, /*mipmaps*/ true);
    texture->SetFilter(engine::FilterMode::Bilinear);
    return texture;
}

// The fields are filled directly rather than through the setters, which would write each value
// back and repaint six times. The defaults equal the field initialisers in the header, so change
// both together.
void PlayerTexture::LoadTextureSettings() {
    _skinValue = engine::PlayerPrefs::GetFloat(SkinValueKey, 1);
    _themeValue = engine::PlayerPrefs::GetFloat(ThemeValueKey, 0.6f);
    _faceIndex = engine::PlayerPrefs::GetInt(FaceIndexKey, 0);
    _armsIndex = engine::PlayerPrefs::GetInt(ArmsIndexKey, 0);
    _torsoIndex = engine::PlayerPrefs::GetInt(TorsoIndexKey, 0);
    _shoesIndex = engine::PlayerPrefs::GetInt(ShoesIndexKey, 2);
    CreateTexture();
}

// The field must be set before CreateTexture, which paints from the fields. As in the other
// setters, the value is stored without a range check.
void PlayerTexture::SetSkinValue(float value) {
    _skinValue = value;
    engine::PlayerPrefs::SetFloat(SkinValueKey, value);
    CreateTexture();
}
void PlayerTexture::SetThemeValue(float value) {
    _themeValue = value;
    engine::PlayerPrefs::SetFloat(ThemeValueKey, value);
    CreateTexture();
}
// An index outside the known faces is stored as it is; the path lookup deals with it when
// painting.
void PlayerTexture::SetFaceIndex(int index) {
    _faceIndex = index;
    engine::PlayerPrefs::SetInt(FaceIndexKey, index);
    CreateTexture();
}
void PlayerTexture::SetArmsIndex(int index) {
    _armsIndex = index;
    engine::PlayerPrefs::SetInt(ArmsIndexKey, index);
    CreateTexture();
}
// Index 1 means no shirt: the painter then leaves out both the upper torso and the sleeve layer.
void PlayerTexture::SetTorsoIndex(int index) {
    _torsoIndex = index;
    engine::PlayerPrefs::SetInt(TorsoIndexKey, index);
    CreateTexture();
}
void PlayerTexture::SetShoesIndex(int index) {
    _shoesIndex = index;
    engine::PlayerPrefs::SetInt(ShoesIndexKey, index);
    CreateTexture();
}

std::unique_ptr<engine::Texture> PlayerTexture::Texture2() const {
    engine::Log::Info("Creating Texture2");
    auto texture = NewTexture();
    // Passing the new texture as the target keeps the first athlete's texture untouched; a null
    // target would select that one. The default look, skin 1 and theme 0.6, is painted here with
    // skin 0.5 and theme about 0.1.
    CreateTexture(Shifted(_skinValue), Shifted(_themeValue), _faceIndex, _armsIndex, _torsoIndex, _shoesIndex, texture.get());
    return texture;
}

// Works on a copy so that the loaded image keeps its own colours for the next tint. The null
// result lets a missing image pass through to the caller's check.
std::unique_ptr<engine::Texture> PlayerTexture::TintTexture(const engine::Texture* texture, Color tint) {
    if (!texture) return nullptr;
    auto tinted = std::make_unique<engine::Texture>(texture->Width(), texture->Height(), /*mipmaps*/ false);
    const auto from = texture->RawPixels();
    auto to = tinted->RawPixels();
    const float channels[3] = {tint.r, tint.g, tint.b};
    for (size_t i = 0; i < from.size(); i += 4) {
        // Tint channels from 0 to 1 can only darken: 1 keeps the byte, and 0.75 turns 255 into
        // about 191. White therefore leaves the colours as they are.
        for (int k = 0; k < 3; ++k) to[i + k] = engine::Texture::ToByte(engine::Texture::ToFloat(from[i + k]) * channels[k]);
        to[i + 3] = from[i + 3];
    }
    tinted->Apply();
    return tinted;
}

// Exactly 1 gives white, which leaves the skin image unchanged. Other values keep hue and
// saturation and vary the brightness from 0.2 upward: 0.5 gives brightness 0.6 and the colour
// (0.6, 0.5625, 0.45). The step at 1 is abrupt, as a value just below it still gives a cream tone.
Color PlayerTexture::GetPlayerSkinColorForValue(float value) {
    if (value == 1.0f) return Color(1, 1, 1, 1);
    return HsvToRgb(0.125f, 0.25f, 0.2f + 0.8f * value);
}

// Differs from the painted skin colour at exactly 1 only, where a slightly reddish white replaces
// pure white.
Color PlayerTexture::GetInterfaceColorForPlayerSkinValue(float value) {
    if (value == 1.0f) return Color(1, 0.9215f, 0.9215f, 1);
    return GetPlayerSkinColorForValue(value);
}

// Hues 0 and 1 are the same red, so the two ends are free to stand for near-black and near-white.
// Between them the value is the hue: 0.6 falls in sector 3 and gives the blue (0.1875, 0.4125,
// 0.75).
Color PlayerTexture::GetPlayerThemeColorForValue(float value) {
    if (value == 1.0f) return Color(1, 0.9215f, 0.9215f, 1);
    if (value == 0.0f) return Color(0.05f, 0.05f, 0.05f, 1);
    return HsvToRgb(value, 0.75f, 0.75f);
}

std::string PlayerTexture::GetPlayerHeadImagePathForFaceIndex(int faceIndex) {
    static const char* const Names[] = {"1Walrus", "2Villain", "3Goatee", "4Horseshoe", "5SideWhiskers", "6FullBeard"};
    // Names start at face 1, hence the index minus 1 below. For face 0, the default, and for
    // unknown indexes the result is the bare folder; the painter skips the head layer when no
    // image loads from it.
    if (faceIndex < 1 || faceIndex > 6) return HeadFolder;
    return std::string(HeadFolder) + Names[faceIndex - 1];
}

std::string PlayerTexture::GetPlayerTorsoForArmImagePath(int torsoIndex) {
    // Indexed from 0. The empty entry keeps the place of index 1, the look without a shirt, for
    // which the painter does not ask for a path. From index 2 on, the number in the name equals
    // the index.
    static const char* const Names[] = {"1T-Shirt",          "",                 "2T-ShirtEurope", "3T-ShirtAmericas",
                                        "4T-ShirtAsia",      "5T-ShirtAustralia", "6T-ShirtLightning", "7T-ShirtPaw",
                                        "8T-ShirtFlower",    "9T-ShirtTree",      "10T-ShirtTQL"};
    if (torsoIndex < 0 || torsoIndex > 10) return ArmFolder;
    return std::string(ArmFolder) + Names[torsoIndex];
}

// Changes the base in place and does not call Apply, so that several layers can be blended before
// the caller applies them once.
void PlayerTexture::AlphaBlend(engine::Texture& base, const engine::Texture& overlay, int startX, int startY) {
    const auto from = overlay.RawPixels();
    auto to = base.RawPixels();
    for (int row = 0; row < overlay.Height(); ++row) {
        const int y = startY + row;
        if (y < 0 || y >= base.Height()) continue;
        for (int col = 0; col < overlay.Width(); ++col) {
            const int x = startX + col;
            if (x < 0 || x >= base.Width()) continue;
            const std::uint8_t* o = &from[(static_cast<size_t>(row) * overlay.Width() + col) * 4];
            if (o[3] == 0) continue;  // t = 0 leaves the base pixel as it is
            std::uint8_t* b = &to[(static_cast<size_t>(y) * base.Width() + x) * 4];
            const float t = engine::Texture::ToFloat(o[3]);
            // Each channel moves from base to overlay by the overlay's alpha: base 100 and overlay
            // 200 at alpha 128 give about 150. Alpha is mixed in the same way as the colours, and
            // at alpha 255 the overlay pixel replaces the base pixel.
            for (int k = 0; k < 4; ++k) {
                const float bk = engine::Texture::ToFloat(b[k]);
                b[k] = engine::Texture::ToByte(bk + t * (engine::Texture::ToFloat(o[k]) - bk));
            }
        }
    }
}

void PlayerTexture::CreateTexture() { CreateTexture(_skinValue, _themeValue, _faceIndex, _armsIndex, _torsoIndex, _shoesIndex, nullptr); }

// Paints one complete look from its arguments alone, so it serves both athletes. A null texture
// selects the instance's own; the result is the painted target, or null when there is none.
engine::Texture* PlayerTexture::CreateTexture(float skinValue, float themeValue, int faceIndex, int armsIndex, int torsoIndex, int shoesIndex,
                                      engine::Texture* texture) const {
    engine::Texture* target = texture ? texture : _texture.get();
    if (!target) return nullptr;
    const Color skin = GetPlayerSkinColorForValue(skinValue);
    const Color theme = GetPlayerThemeColorForValue(themeValue);
    // The same texture is painted again and again, and blending builds on what is already there.
    // Without this the previous look would show through where no base covers it.
    target->Fill(Color(0, 0, 0, 0));

    // The bases replace what is under them. Both are required assets; a missing one is
    // already logged by the loader, and the texture is painted without it.
    if (auto tintedSkin = TintTexture(engine::Resources::Load<engine::Texture>(SkinBase), skin)) CopyInto(*target, *tintedSkin, 0, 0);
    // Aligned to the right edge: clothes 240 wide in a 512 target start at x 272, where the skin
    // base ends.
    if (const engine::Texture* clothes = engine::Resources::Load<engine::Texture>(ClothesBase))
        CopyInto(*target, *clothes, target->Width() - clothes->Width(), 0);

    // A layer ready to blend: the image itself, or its tinted copy.
    struct Loaded {
        // Owns the tinted copy, if there is one, and must outlive the blending.
        std::unique_ptr<engine::Texture> tinted;
        // Points to the loaded image or to the copy owned above; null means nothing to blend.
        // Moving a Loaded keeps it valid, since the copy itself stays at its address.
        const engine::Texture* image = nullptr;
    };
    // An empty path and an image that fails to load both end as a null image, so one check in
    // blend covers the two cases.
    auto load = [&](const Layer& layer) {
        Loaded loaded;
        if (layer.path.empty()) return loaded;
        loaded.image = engine::Resources::Load<engine::Texture>(layer.path);
        if (loaded.image && layer.tint != Tint::None) {
            loaded.tinted = TintTexture(loaded.image, layer.tint == Tint::Skin ? skin : theme);
            loaded.image = loaded.tinted.get();
        }
        return loaded;
    };
    const ShoesLayers shoes = ShoesLayersFor(shoesIndex);
    const ArmsLayers arms = ArmsLayersFor(armsIndex);
    // Decides the torso and sleeve layers together, so that sleeves are not painted without a
    // shirt. The torso image keeps its own colours, while the sleeve takes the theme colour.
    const bool shirt = torsoIndex != 1;
    const Loaded shoeBase = load(shoes.base);
    const Loaded shoeOverlay = load(shoes.overlay);
    const Loaded head = load({GetPlayerHeadImagePathForFaceIndex(faceIndex), Tint::None});
    const Loaded upperTorso = shirt ? load({UpperTorso, Tint::None}) : Loaded{};
    const Loaded arm = load(arms.arm);
    const Loaded sleeve = shirt ? load({GetPlayerTorsoForArmImagePath(torsoIndex), Tint::Theme}) : Loaded{};
    const Loaded forearm = load(arms.forearm);
    const Loaded secondForearm = load(arms.secondForearm);
    const Loaded hand = load(arms.hand);

    using L = PlayerTextureLayout;
    auto blend = [&](const Loaded& layer, L::Place place) {
        if (layer.image) AlphaBlend(*target, *layer.image, place.x, place.y);
    };
    // The order of the calls is the order of the layers, later ones on top. The sleeve shares its
    // place with the arm tattoo and has to follow it to cover it.
    blend(shoeBase, L::ShoePlace);
    blend(shoeOverlay, L::ShoePlace);
    blend(head, L::HeadPlace);
    blend(upperTorso, L::UpperTorsoPlace);
    blend(arm, L::ArmPlace);
    blend(sleeve, L::ArmPlace);
    // The outer loop runs over the layers, so the wristband is blended after the tattoo on both
    // forearms. One image serves both sides.
    for (const Loaded* layer : {&forearm, &secondForearm})
        for (L::Place place : L::ForearmPlaces) blend(*layer, place);
    for (L::Place place : L::HandPlaces) blend(hand, place);

    // Applied once, after the last layer, because everything above only changes the raw pixels.
    target->Apply();
    return target;
}

}  // namespace game
