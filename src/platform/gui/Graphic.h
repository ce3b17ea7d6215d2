#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class RectTransform;
class ScreenBatch;

// Where the last layout put a graphic, for drawing.
struct GraphicPlacement {
    Vector2 corners[4];  // screen pixels: lower-left, upper-left, upper-right, lower-right
    float scale = 1;     // screen pixels per local unit
    float alpha = 1;     // of the canvas groups above
};

// Something a canvas draws in its rectangle: an image or a text. Drawn in hierarchy order
// (later on top); with `RaycastTarget` it also catches pointers over its rectangle.
class Graphic : public Component {
public:
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The colour a selectable lays over its target graphic for its state (normal, pressed,
    // selected, disabled); multiplies the colour when drawn.
    engine::Color Tint() const { return _tint; }
    void SetTint(engine::Color tint) { _tint = tint; }

    RectTransform& rectTransform() const;

    virtual void DrawOn(ScreenBatch& batch, const GraphicPlacement& placement) const = 0;
    // Colour times tint, with the canvas groups' alpha folded in.
    engine::Color DrawColor(float groupAlpha) const;

    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Color _color = engine::Color::White();
    engine::Color _tint = engine::Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
