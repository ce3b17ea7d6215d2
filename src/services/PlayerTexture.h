#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace game {

// The athlete's look (skin and theme values, face, arms, torso and shoes indexes), kept in
// the preferences, and the painter of its 512 x 512 texture from the image layers under
// "Textures/Player/". One persistent instance, made on first use with the stored look.
class PlayerTexture final : public engine::Component {
public:
    static constexpr int TextureSize = 512;

    static PlayerTexture* Instance();

    // Writing a value stores it under its key and repaints Texture in place.
    float SkinValue() const { return _skinValue; }
    void SetSkinValue(float value);
    float ThemeValue() const { return _themeValue; }
    void SetThemeValue(float value);
    int FaceIndex() const { return _faceIndex; }
    void SetFaceIndex(int index);
    int ArmsIndex() const { return _armsIndex; }
    void SetArmsIndex(int index);
    int TorsoIndex() const { return _torsoIndex; }
    void SetTorsoIndex(int index);
    int ShoesIndex() const { return _shoesIndex; }
    void SetShoesIndex(int index);

    // The athlete's texture; every holder sees each repaint.
    engine::Texture* Texture() const { return _texture.get(); }
    // A new texture for the second athlete, painted with both colour values shifted by a
    // half (wrapping past 1). The caller owns it: keep it as long as a material shows it.
    std::unique_ptr<engine::Texture> Texture2() const;

    // A copy with red, green and blue multiplied by the tint (alpha kept), without mipmaps;
    // null for no texture.
    static std::unique_ptr<engine::Texture> TintTexture(const engine::Texture* texture, engine::Color tint);
    static engine::Color GetPlayerSkinColorForValue(float value);
    static engine::Color GetInterfaceColorForPlayerSkinValue(float value);
    static engine::Color GetPlayerThemeColorForValue(float value);

    static std::string GetPlayerHeadImagePathForFaceIndex(int faceIndex);
    static std::string GetPlayerTorsoForArmImagePath(int torsoIndex);
    // Blends `overlay` over `base` with its lower-left pixel at (startX, startY); what
    // lies outside the base is left out.
    static void AlphaBlend(engine::Texture& base, const engine::Texture& overlay, int startX, int startY);

protected:
    void Awake() override;

private:
    void LoadTextureSettings();
    void CreateTexture();
    engine::Texture* CreateTexture(float skinValue, float themeValue, int faceIndex, int armsIndex, int torsoIndex, int shoesIndex,
                                   engine::Texture* texture) const;
    static std::unique_ptr<engine::Texture> NewTexture();

    static engine::Ref<PlayerTexture> _instance;
    std::unique_ptr<engine::Texture> _texture;
    float _skinValue = 1;
    float _themeValue = 0.6f;
    int _faceIndex = 0;
    int _armsIndex = 0;
    int _torsoIndex = 0;
    int _shoesIndex = 2;
};

}  // namespace game
