/*
 * Hands the material's values to Fields, taking the texture out of its Ref and storing the result
 * back.
 */
#include "platform/render/Material.h"

#include "platform/core/Fields.h"

namespace engine {

void Material::Describe(Fields& f, bool withTexture) {
    if (withTexture) {
        Texture* texture = _mainTexture.Get();
        f("Texture", texture);
        _mainTexture = texture;
    }
    f("Color", _color);
    f("AlphaCutoff", _alphaCutoff);
}

}  // namespace engine
