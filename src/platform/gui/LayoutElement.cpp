/*
 * Describes the three width fields and registers the component; HorizontalLayoutGroup reads the
 * widths when arranging its children.
 */
#include "platform/gui/LayoutElement.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

namespace engine {

void LayoutElement::Describe(Fields& f) {
    f("MinWidth", _minWidth);
    f("PreferredWidth", _preferredWidth);
    f("FlexibleWidth", _flexibleWidth);
}
ENGINE_REGISTER_COMPONENT(LayoutElement);

}  // namespace engine
