#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// A rectangle of a texture drawn as a picture: its pixel rectangle, the pivot it is placed
// by (0..1 of the rectangle, from its lower-left corner) and how many pixels make one world unit.
class Sprite {
public:
    Sprite(Texture* texture, Rect pixelRect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    Texture* GetTexture() const { return _texture.Get(); }
    const Rect& PixelRect() const { return _pixelRect; }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units.
    Vector2 Size() const { return {_pixelRect.width / _pixelsPerUnit, _pixelRect.height / _pixelsPerUnit}; }
    // The rectangle in texture coordinates (0..1, lower-left origin).
    Rect UV() const;

private:
    Ref<Texture> _texture;
    Rect _pixelRect;
    Vector2 _pivot;
    float _pixelsPerUnit;
};

// Resources::Load<Sprite>("UI/Knob"): the whole of the texture at that path, pivot in the
// middle, 100 pixels per unit. Null when the texture cannot be loaded.
template <>
struct ResourceLoader<Sprite> {
    static std::unique_ptr<Sprite> Load(const std::string& path);
};

// A scene-file sprite field: the resource path as a string, or null.
template <>
struct FieldCodec<Sprite*> {
    static void Read(const nlohmann::json& j, Sprite*& v, Fields& f);
};

}  // namespace engine
