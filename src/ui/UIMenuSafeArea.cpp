/*
 * Fits a menu panel to the screen's safe area and switches some of its descendants between a
 * portrait and a landscape look. Start keeps the offsets the scene gave the panel and applies the
 * first layout; an "ApplySafeArea" message runs the same work again. Each run starts from those
 * kept offsets, not from the current ones, so repeated runs and screen turns do not add up.
 */
#include "ui/UIMenuSafeArea.h"

#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/RectTransform.h"
#include "ui/SafeAreaInsets.h"

#include <algorithm>
#include <vector>

namespace game {

ENGINE_REGISTER_COMPONENT(UIMenuSafeArea);

namespace {
// Depth first, the object itself included. The walk has no test for active objects, so what
// portrait switched off can be found again in landscape.
void CollectTagged(engine::GameObject& object, std::string_view tag, std::vector<engine::GameObject*>& out) {
    if (object.CompareTag(tag)) out.push_back(&object);
    for (engine::Transform* child : object.transform().Children()) CollectTagged(child->gameObject(), tag, out);
}
}  // namespace

void UIMenuSafeArea::Start() {
    _rectTransform = &engine::RectTransform::Require(gameObject());
    // Kept before ApplySafeArea overwrites them; read later, they would already contain an inset.
    _offsetMin = _rectTransform->OffsetMin();
    _offsetMax = _rectTransform->OffsetMax();
    ApplySafeArea();
}

bool UIMenuSafeArea::OnMessage(std::string_view message) {
    if (message != "ApplySafeArea") return false;
    ApplySafeArea();
    return true;
}

void UIMenuSafeArea::ApplySafeArea() {
    if (!_rectTransform) return;  // before its first frame: it applies itself then
    // The canvas's scale factor is read afresh: a density or screen change moves it.
    _scaleFactor = SafeAreaInsets::ScaleFactorAbove(*this);
    const SafeAreaInsets inset = SafeAreaInsets::Current(_scaleFactor);
    std::vector<engine::GameObject*> hidden, panels;
    CollectTagged(gameObject(), "UIHideInPortrait", hidden);
    CollectTagged(gameObject(), "UIRightPanel", panels);
    auto setFlexibleWidth = [&panels](float width) {
        for (engine::GameObject* panel : panels)
            for (auto* element : panel->GetComponents<engine::LayoutElement>()) element->SetFlexibleWidth(width);
    };

    switch (engine::Screen::Orientation()) {
        case engine::ScreenOrientation::Portrait:
        case engine::ScreenOrientation::PortraitUpsideDown: {
            // The top offset is negative when it points inwards, hence the minus. With insets of
            // 40 at the top and 10 at the bottom, and scene offsets of -30 and 20, m is
            // max(max(40, 30), max(10, 20)) = 40, used on both sides.
            const float m = std::max(std::max(inset.top, -_offsetMax.y), std::max(inset.bottom, _offsetMin.y));
            _rectTransform->SetOffsetMin({_offsetMin.x, m});
            _rectTransform->SetOffsetMax({_offsetMax.x, -m});
            for (engine::GameObject* o : hidden) o->SetActive(false);
            setFlexibleWidth(5);
            break;
        }
        case engine::ScreenOrientation::LandscapeLeft:
        case engine::ScreenOrientation::LandscapeRight: {
            const float m = std::max(std::max(inset.left, _offsetMin.x), std::max(inset.right, -_offsetMax.x));
            _rectTransform->SetOffsetMin({m, _offsetMin.y});
            _rectTransform->SetOffsetMax({-m, _offsetMax.y});
            for (engine::GameObject* o : hidden) o->SetActive(true);
            setFlexibleWidth(2);
            break;
        }
        // Tagged objects and flexible widths stay as the last known orientation left them.
        case engine::ScreenOrientation::Unknown:
            _rectTransform->SetOffsetMin(_offsetMin);
            _rectTransform->SetOffsetMax(_offsetMax);
            break;
    }
}

}  // namespace game
