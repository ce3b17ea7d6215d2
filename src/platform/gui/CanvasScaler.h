#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneChanges.h"

namespace engine {

// Sets the scale factor of the canvas on its object: canvas units per screen pixel.
//  - ConstantPixelSize: `ScaleFactor` as set.
//  - ScaleWithScreenSize: the screen against `ReferenceResolution`, matching its width (0), its
//    height (1) or a blend between them (in log space, so halving one and doubling the other cancel).
//  - ConstantPhysicalSize: a canvas unit is one `PhysicalUnit` on the glass, from the screen's
//    dots per inch, or `FallbackScreenDpi` when the screen reports none.
// `DefaultSpriteDpi` and `ReferencePixelsPerUnit` relate sprite pixels to canvas units.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { SceneChanges::Set(_scaleMode, mode); }
    void SetScaleFactor(float factor) { SceneChanges::Set(_scaleFactor, factor); }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { SceneChanges::Set(_referenceResolution, resolution); }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { SceneChanges::Set(_matchWidthOrHeight, Mathf::Clamp01(match)); }
    Unit PhysicalUnit() const { return _physicalUnit; }
    void SetPhysicalUnit(Unit unit) { SceneChanges::Set(_physicalUnit, unit); }
    float FallbackScreenDpi() const { return _fallbackScreenDpi; }
    void SetFallbackScreenDpi(float dpi) { SceneChanges::Set(_fallbackScreenDpi, dpi); }
    float DefaultSpriteDpi() const { return _defaultSpriteDpi; }
    void SetDefaultSpriteDpi(float dpi) { SceneChanges::Set(_defaultSpriteDpi, dpi); }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { SceneChanges::Set(_referencePixelsPerUnit, pixels); }

    // For the current screen; never 0 or negative.
    float ScaleFactor() const;

    void Describe(Fields& f) override;

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    float _matchWidthOrHeight = 0;
    Unit _physicalUnit = Unit::Points;
    float _fallbackScreenDpi = 96;
    float _defaultSpriteDpi = 96;
    float _referencePixelsPerUnit = 100;
};

}  // namespace engine
