#include "platform/gui/Image.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

void Image::Describe(Fields& f) { Graphic::Describe(f); }
ENGINE_REGISTER_COMPONENT(Image);

}  // namespace engine
