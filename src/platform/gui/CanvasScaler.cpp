/*
 * Computes how many screen pixels one canvas unit covers, the number by which Canvas::FitToScreen
 * divides the screen size and scales its transform. The mode selects the formula, and one final
 * check covers the result of every mode.
 */
#include "platform/gui/CanvasScaler.h"

#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/gui/EnumField.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <>
struct FieldCodec<CanvasScaler::ScaleMode> {
    static void Read(const nlohmann::json& j, CanvasScaler::ScaleMode& v, Fields& f) {
        using M = CanvasScaler::ScaleMode;
        // Scene files hold these texts, matched exactly and with case, so changing one makes files
        // that use it fail to load.
        static const std::pair<const char*, M> names[] = {
            {"ConstantPixelSize", M::ConstantPixelSize}, {"ScaleWithScreenSize", M::ScaleWithScreenSize}, {"ConstantPhysicalSize", M::ConstantPhysicalSize}};
        ReadEnumByName(j, v, f, names);
    }
};

template <>
struct FieldCodec<CanvasScaler::Unit> {
    static void Read(const nlohmann::json& j, CanvasScaler::Unit& v, Fields& f) {
        using U = CanvasScaler::Unit;
        static const std::pair<const char*, U> names[] = {
            {"Centimeters", U::Centimeters}, {"Millimeters", U::Millimeters}, {"Inches", U::Inches}, {"Points", U::Points}, {"Picas", U::Picas}};
        ReadEnumByName(j, v, f, names);
    }
};

void CanvasScaler::Describe(Fields& f) {
    f("UiScaleMode", _scaleMode);
    f("ScaleFactor", _scaleFactor);
    f("ReferenceResolution", _referenceResolution);
    f("MatchWidthOrHeight", _matchWidthOrHeight);
    f("PhysicalUnit", _physicalUnit);
    f("FallbackScreenDpi", _fallbackScreenDpi);
    f("DefaultSpriteDpi", _defaultSpriteDpi);
    f("ReferencePixelsPerUnit", _referencePixelsPerUnit);
}
ENGINE_REGISTER_COMPONENT(CanvasScaler);

namespace {
float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1;
        case CanvasScaler::Unit::Points: return 72;
        case CanvasScaler::Unit::Picas: return 6;
    }
    // Reached only by a value outside the enumeration, which is then treated as Points.
    return 72;
}
}  // namespace

float CanvasScaler::ScaleFactor() const {
    float factor = _scaleFactor;
    switch (_scaleMode) {
        case ScaleMode::ConstantPixelSize: break;
        case ScaleMode::ScaleWithScreenSize: {
            // Without a usable size on both sides the ratios have no meaning, so the factor set in
            // `_scaleFactor` stays.
            if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || Screen::Width() <= 0 || Screen::Height() <= 0) break;
            const float logWidth = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution.x);
            const float logHeight = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution.y);
            // A 1600x600 screen against 800x600 gives logs of 1 and 0: match 0 yields 2, match 1
            // yields 1, and match 0.5 yields about 1.41. The match is clamped here as well because
            // Describe binds the field directly, without the setter.
            factor = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(_matchWidthOrHeight)));
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : _fallbackScreenDpi;
            // At 96 dpi a point covers 96 / 72, about 1.33 pixels, and an inch covers 96.
            factor = dpi / UnitsPerInch(_physicalUnit);
            break;
        }
    }
    // A zero or broken factor would collapse the canvas and divide every inset by zero.
    if (!std::isfinite(factor) || factor <= 0) return 1;
    // A tiny positive factor such as 0.001 is raised to 0.01, whereas 0 has already become 1
    // above.
    return std::max(factor, 0.01f);
}

}  // namespace engine
