#pragma once

#include "platform/gui/Graphic.h"

namespace engine {

// A rectangle filled with a colour, or with a sprite tinted by that colour.
class Image final : public Graphic {
public:
    void Describe(Fields& f) override;
};

}  // namespace engine
