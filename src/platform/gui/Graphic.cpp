#include "platform/gui/Graphic.h"

#include "platform/core/Fields.h"
#include "platform/gui/RectTransform.h"

namespace engine {

void Graphic::Describe(Fields& f) {
    f("Color", _color);
    f("RaycastTarget", _raycastTarget);
}

void Graphic::Awake() { RectTransform::Require(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Require(gameObject()); }

}  // namespace engine
