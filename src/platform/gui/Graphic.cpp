/*
 * Adds the graphic to its RectTransform's parts from Awake to OnDestroy and works out its drawing
 * colour, in which the group alpha scales only the alpha channel.
 */
#include "platform/gui/Graphic.h"

#include "platform/core/Fields.h"
#include "platform/gui/RectTransform.h"

namespace engine {

void Graphic::Describe(Fields& f) {
    f("Color", _color);
    f("RaycastTarget", _raycastTarget);
}

void Graphic::Awake() { RectTransform::AddPart<Graphic>(*this); }
void Graphic::OnDestroy() { RectTransform::RemovePart<Graphic>(*this); }

engine::Color Graphic::DrawColor(float groupAlpha) const {
    engine::Color c = _color * _tint;
    c.a *= groupAlpha;
    return c;
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Require(gameObject()); }

}  // namespace engine
