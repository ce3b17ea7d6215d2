#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace engine {

class Fields;

// How a renderer colours its geometry: the main texture (none draws plain colour) times
// the colour. With an alpha cutoff above 0, pixels whose alpha is below it are left out
// and the rest are drawn opaque (cut-out pictures such as the athlete); otherwise pixels
// blend by their alpha.
class Material {
public:
    Texture* MainTexture() const { return _mainTexture.Get(); }
    void SetMainTexture(Texture* texture) { _mainTexture = texture; }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float AlphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    // Scene-file fields "Color" and "AlphaCutoff" of the renderer that holds it, and
    // "Texture" (a resource path) when `withTexture`.
    void Describe(Fields& f, bool withTexture);

private:
    Ref<Texture> _mainTexture;  // the texture's owner decides how long it lives
    engine::Color _color = engine::Color::White();
    float _alphaCutoff = 0;
};

}  // namespace engine
