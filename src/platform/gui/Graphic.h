#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class RectTransform;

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

    void Describe(Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Color _color = engine::Color::White();
    engine::Color _tint = engine::Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
