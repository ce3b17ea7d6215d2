/*
 * Works out which graphics below an object are really visible and where their boxes lie, then
 * expects those boxes inside the screen's safe area. Hidden graphics are left out, so they may lie
 * anywhere.
 */
#include "support/ScreenLayout.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::test {

namespace {

// The alpha the canvas groups at and above the object give it.
float GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group) continue;
        // Alphas multiply on the way up: 0.5 inside 0.5 gives 0.25. A group that ignores its
        // parents still counts itself, then ends the climb.
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups()) break;
    }
    return alpha;
}

bool Drawn(const Graphic& graphic) {
    return graphic.Enabled() && graphic.gameObject().ActiveInHierarchy() && graphic.Color().a > 0 &&
           GroupAlpha(graphic.gameObject()) > 0;
}

}  // namespace

ScreenBox BoxOf(const RectTransform& rect) {
    Vector3 c[4];
    rect.GetWorldCorners(c);
    // Two opposite corners are enough, and min and max keep left below right when the rect is
    // mirrored.
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

std::vector<std::pair<std::string, ScreenBox>> DrawnBoxes(GameObject& root) {
    std::vector<std::pair<std::string, ScreenBox>> out;
    for (Graphic* graphic : root.GetComponentsInChildren<Graphic>())
        if (Drawn(*graphic)) out.emplace_back(graphic->gameObject().Name(), BoxOf(RectTransform::Require(graphic->gameObject())));
    return out;
}

void ExpectInsideSafeArea(GameObject& root) {
    // With a safe area of x 30 and width 2310, a box may reach from 29.5 to 2340.5.
    const Rect safe = Screen::SafeArea();
    constexpr float Slack = 0.5f;  // rounding of the canvas scale
    for (const auto& [object, box] : DrawnBoxes(root)) {
        EXPECT_GE(box.left, safe.x - Slack) << object << " leaves the left edge";
        EXPECT_GE(box.bottom, safe.y - Slack) << object << " leaves the bottom edge";
        EXPECT_LE(box.right, safe.x + safe.width + Slack) << object << " leaves the right edge";
        EXPECT_LE(box.top, safe.y + safe.height + Slack) << object << " leaves the top edge";
    }
}

}  // namespace engine::test
