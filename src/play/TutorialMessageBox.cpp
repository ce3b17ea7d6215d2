/*
 * Resizes and places one text box so that it clears its margin elements, working in canvas units.
 * Awake records the box's transform and starting width, Start makes the first fit, and the
 * "ApplySafeArea" message repeats it. Orientation picks one of two layouts, and both start from
 * the recorded width, so repeated fits do not build on each other.
 */
#include "play/TutorialMessageBox.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "services/GameSettings.h"

#include <algorithm>

namespace game {

void TutorialMessageBox::Describe(engine::Fields& f) {
    f("_leftMarginRectTransform", _leftMarginRectTransform);
    f("_rightMarginRectTransform", _rightMarginRectTransform);
    f("_topMarginRectTransform", _topMarginRectTransform);
}
ENGINE_REGISTER_COMPONENT(TutorialMessageBox);

namespace {
// The container whose insets the side margins add to. A canvas's rectangle is the screen
// itself, whose offsets are no insets: margins placed straight on a canvas have none.
const engine::RectTransform* InsetContainerOf(const engine::RectTransform& margin) {
    const engine::Transform* parent = margin.transform().Parent();
    if (!parent || parent->gameObject().GetComponent<engine::Canvas>()) return nullptr;
    return parent->gameObject().GetComponent<engine::RectTransform>();
}
}  // namespace

void TutorialMessageBox::Awake() {
    _rectTransform = &engine::RectTransform::Require(gameObject());
    // Measured before a fit has narrowed the box; measuring again later would let it shrink but
    // not grow back.
    _initWidth = _rectTransform->Rect().width;
}

void TutorialMessageBox::Start() {
    ApplySafeArea();
}

bool TutorialMessageBox::OnMessage(std::string_view message) {
    if (message != "ApplySafeArea") return false;
    ApplySafeArea();
    return true;
}

void TutorialMessageBox::ApplySafeArea() {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // Without a canvas above it, or before Awake has run, the box is left as it is.
    if (!canvas || !_rectTransform) return;
    // Dividing pixels by the scale gives the units the margins are measured in: 2400 pixels at
    // scale 2 are 1200 units.
    const float scale = canvas->ScaleFactor();
    const engine::Rect pixels = canvas->PixelRect();
    if (GameSettings::IsPortrait())
        FitBelowTopMargin(pixels.width / scale, pixels.height / scale);
    else
        FitBetweenSideMargins(pixels.width / scale);
}

void TutorialMessageBox::FitBelowTopMargin(float canvasWidth, float canvasHeight) {
    if (!_topMarginRectTransform) return;
    _rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::min(canvasWidth, _initWidth));
    // The margin's upper offset is negative when it is inset from the canvas top.
    const engine::RectTransform& top = *_topMarginRectTransform;
    const float marginBottomFromTop = top.Rect().height - top.OffsetMax().y;
    // With a canvas 1920 high, a margin 100 high inset by 20 and a box 300 high, y is 1920 - 120 -
    // 300 - 3 = 1497. The box's top is then at 1797, 3 below the margin's lower edge at 1800.
    _rectTransform->SetAnchoredPosition({0, canvasHeight - marginBottomFromTop - _rectTransform->Rect().height - TopGap});
}

void TutorialMessageBox::FitBetweenSideMargins(float canvasWidth) {
    if (!_leftMarginRectTransform || !_rightMarginRectTransform) return;
    const engine::RectTransform& leftMargin = *_leftMarginRectTransform;
    const engine::RectTransform& rightMargin = *_rightMarginRectTransform;
    float left = leftMargin.Rect().width + leftMargin.OffsetMin().x;
    // OffsetMax().x is negative for an inset from the right, so subtracting it adds the inset.
    float right = rightMargin.Rect().width - rightMargin.OffsetMax().x;
    // Both margins are taken to share the left one's container.
    if (const engine::RectTransform* container = InsetContainerOf(leftMargin)) {
        left += container->OffsetMin().x;
        right -= container->OffsetMax().x;
    }
    const float width = std::min(_initWidth, canvasWidth - left - right);
    _rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    // Half the difference moves the box from the canvas centre to the middle of the gap: on a
    // canvas 1000 wide with 240 taken left and 200 right, the gap's middle is 520, which is 20
    // right of centre.
    _rectTransform->SetAnchoredPosition({(left - right) * 0.5f, 0});
}

}  // namespace game
