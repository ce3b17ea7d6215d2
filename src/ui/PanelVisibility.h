#pragma once

#include "platform/gui/CanvasGroup.h"

namespace game {

// A panel is shown with its group fully opaque and taking input, hidden fully transparent
// and letting input through.
inline void SetPanelShown(engine::CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

}  // namespace game
