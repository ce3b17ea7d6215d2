#pragma once

#include "platform/core/Component.h"

#include <optional>

namespace engine {

// Colour saturation: 0 leaves colours as they are, -100 makes them grey, 100 doubles it.
struct ColorAdjustments {
    float Saturation = 0;
};

// Darkening toward the screen's edges: 0 none, 1 black corners.
struct Vignette {
    float Intensity = 0;
};

// Full-screen effects applied to the world picture (the screen-space layers stay as
// drawn). The volume holds the settings it has: a volume without a vignette leaves the
// vignette to others. Of the active volumes, for each setting the one enabled last that
// has it applies. Scene file: {"type": "PostProcessVolume", "ColorAdjustments":
// {"Saturation": 0}, "Vignette": {"Intensity": 0}}.
class PostProcessVolume final : public Component {
public:
    // Null when the volume has no such setting.
    ColorAdjustments* GetColorAdjustments() { return _colorAdjustments ? &*_colorAdjustments : nullptr; }
    Vignette* GetVignette() { return _vignette ? &*_vignette : nullptr; }
    void SetColorAdjustments(std::optional<ColorAdjustments> settings) { _colorAdjustments = settings; }
    void SetVignette(std::optional<Vignette> settings) { _vignette = settings; }

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<ColorAdjustments> _colorAdjustments;
    std::optional<Vignette> _vignette;
};

}  // namespace engine
