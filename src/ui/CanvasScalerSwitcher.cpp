/*
 * Configures one canvas scaler in Awake for a constant physical size; when neither the scene nor
 * the own object supplies a scaler, it logs an error naming the object and sets nothing.
 */
#include "ui/CanvasScalerSwitcher.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/gui/CanvasScaler.h"

namespace game {

void CanvasScalerSwitcher::Describe(engine::Fields& f) { f("_canvasScaler", _canvasScaler); }
ENGINE_REGISTER_COMPONENT(CanvasScalerSwitcher);

void CanvasScalerSwitcher::Awake() {
    if (!_canvasScaler) _canvasScaler = GetComponent<engine::CanvasScaler>();
    engine::Log::Info("Running on mobile platform");
    engine::CanvasScaler* scaler = _canvasScaler.Get();
    if (!scaler) {
        engine::Log::Error("CanvasScalerSwitcher '" + gameObject().Name() + "' has no canvas scaler to set");
        return;
    }
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPhysicalSize);
    scaler->SetPhysicalUnit(engine::CanvasScaler::Unit::Points);
    // A point is 1/72 inch, so at the fallback of 100 dpi one point covers about 1.39 pixels.
    scaler->SetFallbackScreenDpi(100);
    scaler->SetDefaultSpriteDpi(100);
    scaler->SetReferencePixelsPerUnit(100);
}

}  // namespace game
