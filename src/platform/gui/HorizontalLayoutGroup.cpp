/*
 * Places active children in a row by writing their anchors and offsets. Arrange first collects
 * each child's base width and flexible weight, then adds them up, then hands out the room left
 * over while walking from left to right.
 */
#include "platform/gui/HorizontalLayoutGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine {

void HorizontalLayoutGroup::Describe(Fields& f) {
    f("PaddingLeft", _paddingLeft);
    f("PaddingRight", _paddingRight);
    f("PaddingTop", _paddingTop);
    f("PaddingBottom", _paddingBottom);
    f("Spacing", _spacing);
}
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::Awake() { RectTransform::AddPart<HorizontalLayoutGroup>(*this); }
void HorizontalLayoutGroup::OnDestroy() { RectTransform::RemovePart<HorizontalLayoutGroup>(*this); }

void HorizontalLayoutGroup::Arrange(const engine::Rect& rect) {
    std::vector<Child>& children = _children;
    children.clear();
    for (Transform* t : transform().Children()) {
        GameObject& o = t->gameObject();
        auto* r = o.GetComponent<RectTransform>();
        if (!o.ActiveInHierarchy() || !r) continue;
        const auto* e = o.GetComponent<LayoutElement>();
        if (!e || !e->Enabled()) {
            children.push_back({r, r->Rect().width, 0});
            continue;
        }
        const float flexible = std::max(e->FlexibleWidth(), 0.0f);
        // A negative preferred width means unset. A flexible child then starts from 0, because its
        // present width already holds the share the last layout gave it.
        const float preferred = e->PreferredWidth() >= 0 ? e->PreferredWidth() : (flexible > 0 ? 0 : r->Rect().width);
        children.push_back({r, std::max(e->MinWidth(), preferred), flexible});
    }
    // Also keeps the unsigned size() - 1 below from wrapping round.
    if (children.empty()) return;

    float used = _spacing * static_cast<float>(children.size() - 1), flexibleTotal = 0;
    for (const Child& c : children) {
        used += c.width;
        flexibleTotal += c.flexible;
    }
    const float room = rect.width - _paddingLeft - _paddingRight - used;
    float x = _paddingLeft;
    for (const Child& c : children) {
        // With a 300 wide rectangle, no padding, spacing 10, widths 50 and 40 and weights 1 and 3,
        // 100 is used and 200 is left, giving widths of 100 and 190. Without room to spare,
        // children keep their base widths and may run past the right edge.
        const float width = c.width + (room > 0 && flexibleTotal > 0 ? room * c.flexible / flexibleTotal : 0);
        // Anchored to the left edge over the full height, so x counts from that edge and the top
        // padding is a negative offset.
        c.rect->SetAnchorMin({0, 0});
        c.rect->SetAnchorMax({0, 1});
        c.rect->SetOffsetMin({x, _paddingBottom});
        c.rect->SetOffsetMax({x + width, -_paddingTop});
        x += width + _spacing;
    }
}

}  // namespace engine
