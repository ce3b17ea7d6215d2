/*
 * Places one element clear of the screen's cut-outs by setting its anchored position. Start keeps
 * the position from the scene, and ApplySafeArea derives the new one from it, so running it again
 * on a message does not shift the element further. Orientations that are not enabled take a fixed
 * padding or the kept position instead of the insets.
 */
#include "ui/UIMoveToSafeArea.h"

#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/gui/RectTransform.h"
#include "ui/SafeAreaInsets.h"

#include <algorithm>

namespace game {

void UIMoveToSafeArea::Describe(engine::Fields& f) {
    f("Top", Top);
    f("Bottom", Bottom);
    f("Left", Left);
    f("Right", Right);
    f("AddOffsetTop", AddOffsetTop);
    f("AddOffsetBottom", AddOffsetBottom);
    f("AddOffsetLeft", AddOffsetLeft);
    f("AddOffsetRight", AddOffsetRight);
    f("LandscapeLeft", LandscapeLeft);
    f("LandscapeRight", LandscapeRight);
    f("Portrait", Portrait);
    f("PortraitUpsideDown", PortraitUpsideDown);
    f("OrientationPaddingMins", OrientationPaddingMins);
}
ENGINE_REGISTER_COMPONENT(UIMoveToSafeArea);

void UIMoveToSafeArea::Start() {
    _rectTransform = &engine::RectTransform::Require(gameObject());
    _initialAnchoredPosition = _rectTransform->AnchoredPosition();
    ApplySafeArea();
}

bool UIMoveToSafeArea::OnMessage(std::string_view message) {
    if (message != "ApplySafeArea") return false;
    ApplySafeArea();
    return true;
}

bool UIMoveToSafeArea::MovesIn(engine::ScreenOrientation o) const {
    switch (o) {
        case engine::ScreenOrientation::Portrait: return Portrait;
        case engine::ScreenOrientation::PortraitUpsideDown: return PortraitUpsideDown;
        case engine::ScreenOrientation::LandscapeLeft: return LandscapeLeft;
        case engine::ScreenOrientation::LandscapeRight: return LandscapeRight;
        case engine::ScreenOrientation::Unknown: break;
    }
    // An unknown orientation counts as not enabled, so the element goes to its padding or its kept
    // position.
    return false;
}

engine::Vector2 UIMoveToSafeArea::GetMinimumPaddingForOrientation(engine::ScreenOrientation o) const {
    engine::Vector2 padding;
    for (const OrientationPaddingMin& entry : OrientationPaddingMins)
        if (entry.orientation == o) padding = entry.padding;
    return padding;
}

void UIMoveToSafeArea::ApplySafeArea() {
    if (!_rectTransform) return;  // before its first frame: it applies itself then
    // The canvas's scale factor is read afresh: a density or screen change moves it.
    _scaleFactor = SafeAreaInsets::ScaleFactorAbove(*this);
    const SafeAreaInsets inset = SafeAreaInsets::Current(_scaleFactor);
    const engine::ScreenOrientation o = engine::Screen::Orientation();
    const engine::Vector2 i = _initialAnchoredPosition;

    if (!MovesIn(o)) {
        const engine::Vector2 p = GetMinimumPaddingForOrientation(o);
        // Zero on an axis means "no padding here" and keeps the scene's coordinate: padding (0,
        // -50) on a start of (10, -20) gives (10, -50).
        _rectTransform->SetAnchoredPosition({p.x != 0 ? p.x : i.x, p.y != 0 ? p.y : i.y});
        return;
    }
    float y = i.y;
    if (Top) {
        const float off = AddOffsetTop ? (inset.top > 1 ? 4.0f : 0.0f) + i.y : 0.0f;
        // With an inset of 44, a start of -20 and AddOffsetTop, off is 4 - 20 = -16 and y becomes
        // -60; without AddOffsetTop it is -44. When no padding entry matches, the upper limit is
        // 0.
        y = std::min(off - inset.top, GetMinimumPaddingForOrientation(o).y);
        _rectTransform->SetAnchoredPosition({i.x, y});
    } else if (Bottom) {
        const float off = AddOffsetBottom ? (inset.bottom > 1 ? -4.0f : 0.0f) + i.y : 0.0f;
        // With an inset of 34, a start of 20 and AddOffsetBottom, off is 16 and y becomes 50.
        y = inset.bottom + off;
        _rectTransform->SetAnchoredPosition({i.x, y});
    }
    if (Left) {
        const float off = AddOffsetLeft ? (inset.left > 1 ? -4.0f : 0.0f) + i.x : 0.0f;
        // The position is set as a pair, so the y worked out above goes along; using i.y here
        // would undo the vertical move.
        _rectTransform->SetAnchoredPosition({inset.left + off, y});
    } else if (Right) {
        const float off = AddOffsetRight ? (-inset.right < -1 ? 4.0f : 0.0f) + i.x : 0.0f;
        // Mirrors the left side: an inset of 44 and a start of -10 with AddOffsetRight give -44 +
        // (4 - 10) = -50.
        _rectTransform->SetAnchoredPosition({-inset.right + off, y});
    }
}

}  // namespace game
